// The page behind the alarms branch of the navigation tree, which passes the user on to the annunciator.
#pragma once

#include "gui/pages/common/CMenuPage.h"

class CAnnunciator_Main : public CMenuPage {
public:
    static constexpr UINT kDelayMilliseconds = 500;

    explicit CAnnunciator_Main(CGlobalSupport& support)
        : CMenuPage(support, ViewId::AlarmAnnunciator, kDelayMilliseconds)
    {
    }
};
