// The page of the positioner's start-up, mode and electronics flags, with their masks and a printed report.
#pragma once

#include "gui/pages/alarms/CReportedFlags.h"
#include "gui/pages/common/CPageReport.h"

class CAlarmMgtAnnunciate : public CDevicePage {
public:
    explicit CAlarmMgtAnnunciate(CGlobalSupport& support);

    void OnActivate() override;

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void ReadMasks();
    void Apply();
    void PrintReport();

    void ShowFlags();
    void ShowMasks();
    void FillReportDetail(widgets::CReport& report) const;

    CFlagRows m_rows;
    CReportedFlags m_reported;
    CPageReport m_report;
};
