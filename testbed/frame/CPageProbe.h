// Follows whichever page a control is showing, and delivers its ticks in place of its timer.
#pragma once

#include "platform/window/CMessageFilter.h"
#include "platform/window/CWindow.h"

#include <functional>
#include <vector>

namespace testbed {

class CPageProbe {
public:
    static constexpr UINT_PTR kTickTimer = 1;

    /// From then on no tick of the control's own timers reaches a page: the probe's are the only ones.
    explicit CPageProbe(HWND control);

    /// Runs before each tick; the place to move a virtual clock.
    std::function<void()> beforeTick;

    /// Without a window when the control shows no page.
    win::CWindow Page() const;
    bool IsWaiting() const;
    bool IsBusy() const;
    bool IsNavigationShown() const;

    /// One tick, whatever becomes of it.
    void TickWithoutWaiting() const;
    /// Dispatches messages until no answer is due; false when that never happens.
    [[nodiscard]] bool AwaitAnswers() const;
    /// The same for the answers to the page's dialogs alone.
    [[nodiscard]] bool AwaitQuestions() const;
    /// One tick and its answers.
    [[nodiscard]] bool Tick() const;
    /// Ticks until the page is idle; false when it is not after that many.
    [[nodiscard]] bool Settle(int maxTicks = 1000) const;

    /// Every "##" text among the control's windows, the texts that its pages draw, lists, tree entries and tooltips.
    std::vector<std::wstring> FindMissingTexts() const;

private:
    unsigned State() const;

    bool IsTickOfAPage(const MSG& message) const;

    HWND m_control;
    mutable win::CWindow m_page;
    win::CMessageFilter m_timerFilter;
};

/// What a drop-down list offers.
std::vector<std::wstring> ListEntries(win::CWindow list);

} // namespace testbed
