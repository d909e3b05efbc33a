#include "platform/window/CMessageFilter.h"

#include "platform/window/CHandlerScope.h"
#include "platform/window/Guard.h"

#include <utility>

namespace win {
namespace {

// The filters of a thread share one hook.
thread_local CMessageFilter* t_first = nullptr;
thread_local HHOOK t_hook = nullptr;

} // namespace

CMessageFilter::CMessageFilter(std::function<bool(MSG&)> callback)
    : m_callback(std::move(callback)), m_next(std::exchange(t_first, this))
{
    if (!t_hook)
        t_hook = ::SetWindowsHookExW(WH_GETMESSAGE, &HookProcedure, nullptr, ::GetCurrentThreadId());
}

CMessageFilter::~CMessageFilter()
{
    for (CMessageFilter** link = &t_first; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
    if (!t_first && t_hook)
        ::UnhookWindowsHookEx(std::exchange(t_hook, nullptr));
}

bool CMessageFilter::IsInstalled() const
{
    return t_hook != nullptr;
}

LRESULT CALLBACK CMessageFilter::HookProcedure(int code, WPARAM removal, LPARAM record)
{
    if (code >= 0 && (removal & PM_REMOVE)) {
        MSG& message = *reinterpret_cast<MSG*>(record);
        const CHandlerScope scope(message.hwnd);
        Guard(message.hwnd, [&] {
            // A callback that takes the message may have ended any filter, so the walk stops there.
            for (CMessageFilter* filter = t_first; filter; filter = filter->m_next) {
                if (const auto callback = filter->m_callback; callback(message)) {
                    message = {nullptr, WM_NULL, 0, 0, message.time, message.pt};
                    return;
                }
            }
        });
    }
    return ::CallNextHookEx(nullptr, code, removal, record);
}

} // namespace win
