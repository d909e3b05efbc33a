// The page of every alarm, warning and mode flag of the positioner, with their masks and a printed report.
#pragma once

#include "gui/pages/alarms/CReportedFlags.h"
#include "gui/pages/common/CPageReport.h"

class CAlarmAnnunciate : public CDevicePage {
public:
    explicit CAlarmAnnunciate(CGlobalSupport& support);

    void OnActivate() override;

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void ReadMasks();
    void Apply();
    void ReadReportValues();

    void ShowFlags();
    void ShowMasks();
    void PrintReport();
    void FillReportDetail(widgets::CReport& report) const;

    CFlagRows m_rows;
    CReportedFlags m_reported;
    CPageReport m_report;
};
