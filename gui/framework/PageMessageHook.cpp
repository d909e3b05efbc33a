#include "gui/framework/PageMessageHook.h"

#include "platform/window/CMessageFilter.h"
#include "platform/window/CTooltip.h"

#include <map>
#include <optional>

namespace {

std::optional<win::CMessageFilter> g_filter;
int g_useCount = 0;
std::map<HWND, const win::CTooltip*> g_pages;

bool RelayToTooltip(MSG& message)
{
    if (message.message < WM_MOUSEFIRST || message.message > WM_XBUTTONDBLCLK)
        return false;
    for (const auto& [page, tooltip] : g_pages) {
        if (::IsChild(page, message.hwnd)) {
            tooltip->Relay(message);
            break;
        }
    }
    return false;
}

} // namespace

bool InstallMessageHook()
{
    if (!g_filter)
        g_filter.emplace(&RelayToTooltip);
    if (!g_filter->IsInstalled()) {
        g_filter.reset();
        return false;
    }
    ++g_useCount;
    return true;
}

void RemoveMessageHook()
{
    if (g_useCount > 0 && --g_useCount > 0)
        return;
    g_filter.reset();
    g_pages.clear();
}

bool RegisterDialogWindow(HWND page, const win::CTooltip& tooltip)
{
    return g_pages.emplace(page, &tooltip).second;
}

bool UnregisterDialogWindow(HWND page)
{
    return g_pages.erase(page) != 0;
}
