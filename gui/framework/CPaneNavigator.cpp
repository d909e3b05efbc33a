#include "gui/framework/CPaneNavigator.h"

#include <algorithm>

namespace {

constexpr UINT kLastKeyMessage = 0x0109;

bool IsHeld(int key)
{
    return ::GetKeyState(key) < 0;
}

/// Whether a menu's loop runs on this thread: the frame's menu bar, a menu that pops up, or the window's system menu.
bool IsInMenu()
{
    GUITHREADINFO info{.cbSize = sizeof info};
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE));
}

/// The first or last tab stop; a pane that has none, such as the tree, is its own.
win::CWindow BorderStop(const win::CWindow& pane, bool last)
{
    const HWND first = ::GetNextDlgTabItem(pane.Handle(), nullptr, FALSE);
    const win::CWindow stop(first && last ? ::GetNextDlgTabItem(pane.Handle(), first, TRUE) : first);
    const bool usable = ::IsChild(pane.Handle(), stop.Handle()) && (stop.Style() & WS_TABSTOP) && stop.IsEnabled();
    return usable ? stop : pane;
}

} // namespace

bool CPaneNavigator::Register(int index, HWND window)
{
    if (index < 0 || index >= kPaneCount)
        return false;
    if (!m_filter)
        m_filter.emplace([this](MSG& message) { return OnQueuedMessage(message); });
    if (!m_filter->IsInstalled()) {
        m_filter.reset();
        return false;
    }
    m_panes[index] = win::CWindow(window);
    return true;
}

void CPaneNavigator::Unregister(int index)
{
    if (index < 0 || index >= kPaneCount)
        return;
    m_panes[index] = {};
    if (std::ranges::none_of(m_panes, &win::CWindow::Exists))
        m_filter.reset();
}

bool CPaneNavigator::OnQueuedMessage(MSG& message) const
{
    // The loop of a menu takes the keys that come while it is open, also those that the window with the focus would
    // get: they choose in the menu, and must not choose a page behind it as well.
    if (message.message < WM_KEYFIRST || message.message > kLastKeyMessage || IsInMenu())
        return false;
    const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB && !IsHeld(VK_CONTROL);
    for (int index = 0; index < kPaneCount; ++index) {
        if (!m_panes[index].Contains(message.hwnd))
            continue;
        if (tab && LeavePane(index, message.hwnd, IsHeld(VK_SHIFT)))
            return true;
        if (::IsDialogMessageW(m_panes[index].Handle(), &message))
            return true;
    }
    return false;
}

bool CPaneNavigator::LeavePane(int index, HWND focus, bool backwards) const
{
    if (!BorderStop(m_panes[index], !backwards).Contains(focus))
        return false;
    const int step = backwards ? kPaneCount - 1 : 1;
    int next = (index + step) % kPaneCount;
    while (next != index && !m_panes[next].IsShown())
        next = (next + step) % kPaneCount;
    BorderStop(m_panes[next], backwards).Focus();
    return true;
}
