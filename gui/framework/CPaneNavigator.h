// Gives the panes of one control the keyboard handling of dialogs, and lets Tab move on from pane to pane.
#pragma once

#include "platform/window/CMessageFilter.h"
#include "platform/window/CWindow.h"

#include <array>
#include <optional>

class CPaneNavigator {
public:
    static constexpr int kNavigationPane = 0;
    static constexpr int kViewPane = 1;
    static constexpr int kActionPane = 2;
    static constexpr int kPaneCount = 5;

    /// False for an index that no pane has, and when the keyboard cannot be watched.
    bool Register(int index, HWND window);
    void Unregister(int index);

private:
    bool OnQueuedMessage(MSG& message) const;
    bool LeavePane(int index, HWND focus, bool backwards) const;

    std::array<win::CWindow, kPaneCount> m_panes;
    std::optional<win::CMessageFilter> m_filter;
};
