// The stroke calibration: the positioner drives the valve to both ends, samples its position sensor there and keeps
// the new range; the page starts it, follows it, records who ran it, and prints the result.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CPageReport.h"

namespace widgets {
class CReport;
}

class CCalibrationTriple : public CDevicePage {
public:
    explicit CCalibrationTriple(CGlobalSupport& support);

    void OnActivate() override;

private:
    void OnInitDialog() override;

    void Open() override;
    void Poll() override;
    void EnableButtons(bool enable) override;
    void OnRetry() override;
    void OnLeave() override;
    void OnEndTakenBack() override;

    void ReadRecord();
    void ShowRecord();
    void ShowProgress();
    bool HasInitials() const;
    void OnStartConfirmed();
    void Start();
    void OnStarted();
    void Follow();
    void ReadOutcome();
    void JudgeOutcome();
    void WriteRecord();
    void Reset();
    void OnReset();
    void ReadForReport();
    void PrintReport();
    void FillReportDetail(widgets::CReport& report) const;

    void EndCalibrationMode();
    void ShowLinks(bool active);
    void ShowState();

    CPageReport m_report;
    widgets::CAnalogDisplay* m_position = nullptr;
    widgets::CAnalogDisplay* m_count = nullptr;
    widgets::CLabel* m_historyLink = nullptr;
    widgets::CLabel* m_errorLink = nullptr;
    bool m_running = false;
    bool m_failed = false;    ///< a run has ended in error; only Abort goes on from here
    bool m_startSent = false; ///< the start has gone out, and its answer has not come
    bool m_stopOwed = false;  ///< shown again while the DTM still owed the stop of a run that it left
    int m_endState = 0;
};
