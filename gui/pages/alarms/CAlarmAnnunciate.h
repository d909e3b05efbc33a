// The page of every alarm, warning and mode flag of the positioner, with their masks and a printed report.
#pragma once

#include "gui/pages/alarms/CMaskedFlagPage.h"

class CAlarmAnnunciate : public CMaskedFlagPage {
public:
    explicit CAlarmAnnunciate(CGlobalSupport& support);

private:
    void PreparePrint() override;
    void FillReportDetail(widgets::CReport& report) const override;
};
