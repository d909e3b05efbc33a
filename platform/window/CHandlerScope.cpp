#include "platform/window/CHandlerScope.h"

#include "platform/window/CWindow.h"
#include "platform/window/Guard.h"

namespace win {
namespace {

thread_local CHandlerScope* t_innermost = nullptr;

} // namespace

CHandlerScope::CHandlerScope(HWND window) : m_window(window), m_outer(t_innermost)
{
    t_innermost = this;
}

CHandlerScope::~CHandlerScope()
{
    t_innermost = m_outer;
    for (auto& action : m_actions) {
        Guard(m_window, action);
        action = nullptr; // what it captured is released in the order of the requests
    }
}

void CHandlerScope::RunAfterHandlers(HWND window, std::function<void()> action)
{
    CHandlerScope* outermost = nullptr;
    for (CHandlerScope* scope = t_innermost; scope; scope = scope->m_outer) {
        if (CWindow(window).Contains(scope->m_window))
            outermost = scope;
    }
    if (outermost)
        outermost->m_actions.push_back(std::move(action));
    else
        action();
}

} // namespace win
