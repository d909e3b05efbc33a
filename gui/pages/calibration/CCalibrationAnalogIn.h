// The analog input calibration: the positioner takes its command count at the 0 % and the 100 % signal, and the
// page guides the user through it, explains what the positioner finds wrong, records who ran it, and prints it.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CPageReport.h"

class CCalibrationAnalogIn : public CDevicePage {
public:
    explicit CCalibrationAnalogIn(CGlobalSupport& support);

private:
    /// What the next Accept takes.
    enum class Phase { Zero, Span, Finish };

    void OnInitDialog() override;
    void OnActivate() override;

    void Open() override;
    void Poll() override;
    void EnableButtons(bool enable) override;
    void OnRetry() override;
    void OnRetryDeclined() override;
    void OnLeave() override;
    void OnEndTakenBack() override;

    void ReadMasks();
    void ReadRecord();
    void ShowRecord();
    void ReadValues();
    void ShowMonitor();
    void Start();
    void Accept();
    void Take(int config, Phase next);
    /// The write of CmdConfig with the value that the page means.
    DeviceRequest Write(int config);
    void CheckErrors();
    void ShowErrors();
    void Finish();
    void EndRun();
    void WriteRecord();
    void Abort();
    void Leave(const wchar_t* resultKey);
    /// The positioner may still be in command calibration: the page says so, and only Abort goes on.
    void OfferOnlyAbort();
    void Instruct(const std::wstring& text);
    void PrintReport();
    void FillReportDetail(widgets::CReport& report) const;
    std::wstring Initials() const;

    CPageReport m_report;
    widgets::CLabel* m_instructions = nullptr;
    Phase m_phase = Phase::Zero;
    bool m_running = false;
    bool m_startSent = false; ///< the input is being taken out of service, and the answer has not come
    bool m_acceptOffered = false;
    bool m_error = false;
};
