#include "gui/pages/common/CMenuPage.h"

#include "common/ControlMessages.h"
#include "gui/pages/common/PageIds.h"

namespace {
constexpr UINT kDelayMilliseconds = 200;
}

CMenuPage::CMenuPage(CGlobalSupport& support, ViewId target) : CPage(support, IDD_MENU_PAGE), m_target(target)
{
    MapTimer(kTickTimer, [this] {
        StopTimer(kTickTimer);
        if (std::exchange(m_passing, false) && IsActive())
            ShowView(Target());
    });
}

void CMenuPage::OnActivate()
{
    CPage::OnActivate();
    m_passing = true;
    StartTimer(kTickTimer, kDelayMilliseconds);
}

unsigned CMenuPage::QueryState() const
{
    return CPage::QueryState() | (m_passing ? PageState::kBusy : 0);
}
