/*
 * Each activation starts a timer whose tick shows Target() if the page is still active; until that
 * tick QueryState adds the busy state.
 */
#include "gui/pages/common/CMenuPage.h"

#include "common/ControlMessages.h"
#include "gui/pages/common/PageIds.h"

CMenuPage::CMenuPage(CGlobalSupport& support, ViewId target, UINT delayMilliseconds)
    : CPage(support, IDD_MENU_PAGE), m_target(target), m_delayMilliseconds(delayMilliseconds)
{
    MapTimer(kTickTimer, [this] {
        StopTimer(kTickTimer);
        // The flag is cleared even when the page is no longer active, so busy ends either way.
        if (std::exchange(m_passing, false) && IsActive())
            ShowView(Target());
    });
}

void CMenuPage::OnActivate()
{
    CPage::OnActivate();
    m_passing = true;
    StartTimer(kTickTimer, m_delayMilliseconds);
}

unsigned CMenuPage::QueryState() const
{
    return CPage::QueryState() | (m_passing ? PageState::kBusy : 0);
}
