// The page of the positioner's start-up, mode and electronics flags, with their masks and a printed report.
#pragma once

#include "gui/pages/alarms/CMaskedFlagPage.h"

class CAlarmMgtAnnunciate : public CMaskedFlagPage {
public:
    explicit CAlarmMgtAnnunciate(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void PostBesideStatus() override;
    void FillReportDetail(widgets::CReport& report) const override;
};
