// The calibration of an auxiliary analog output card: out of service, the card drives the raw counts that the user
// sets with the markers of a gauge until its loop reads 4 and 20 mA; Finish stores the four counts and puts the card
// back in service.
#pragma once

#include "gui/pages/calibration/OutputCard.h"
#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CPageReport.h"

#include <optional>

class CCalibrationAnalogOut : public CDevicePage {
public:
    CCalibrationAnalogOut(CGlobalSupport& support, const OutputCard& card);

private:
    void OnInitDialog() override;
    void OnActivate() override;

    void Open() override;
    void Poll() override;
    void EnableButtons(bool enable) override;
    void OnLeave() override;
    void OnEndTakenBack() override;
    void OnRetryDeclined() override;
    /// Tells the DTM too, which puts the card back in service when it gives up the channel.
    void SetTookOutOfService(bool took);

    void ReadRecord();
    void ReadClock();
    void ShowToday();
    void ShowFaults();
    void Start();
    void Apply();
    void Abort();
    void Finish();
    void WriteInitials();
    void PrintReport();
    void FillReportDetail(widgets::CReport& report) const;

    /// From the model. Markers: back on the counts that the card holds.
    void ShowService(bool markers);
    bool IsOutOfService() const;
    void OnMarkerMoved(int pointer);
    std::wstring Initials() const;

    const OutputCard& m_card;
    CPageReport m_report;
    widgets::CLinearGauge* m_gauge = nullptr;
    widgets::CEditBox* m_count = nullptr;
    widgets::CLabel* m_service = nullptr;
    widgets::CLabel* m_historyLink = nullptr;
    widgets::CLabel* m_datesLink = nullptr;
    std::optional<int> m_rawCount; ///< what the next apply sends
    bool m_tookOutOfService = false;
};
