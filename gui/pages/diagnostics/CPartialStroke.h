// The partial stroke test: the positioner moves the valve part of its stroke and judges by the time it takes to
// reach the target against a limit; the page shows that judgement and, read back, the curves of the stroke.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/diagnostics/CSignaturePage.h"

class CPartialStroke : public CSignaturePage {
public:
    explicit CPartialStroke(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    std::vector<CNumberField*> StartEntries() override
    {
        return {&m_start, &m_stop, &m_timeLimit, &m_hold, &m_rampTime};
    }
    SignatureStart TestStart() override;
    std::vector<SignatureDirection> Directions(bool stored) override;
    void ShowSettings() override;
    void BeginReadOut() override;
    void OnBlock(const SignatureDirection& direction, const SignatureBlock& block) override;
    void OnTestStarted() override;
    void OnRecorded() override;
    std::vector<double> RunSettings(const TestDate& date) override;
    void ShowStoredRun(const std::optional<std::vector<double>>& settings) override;
    std::vector<double> RunResults() const override { return m_results; }
    void ShowStoredResults(const std::vector<double>& results) override;
    void ShowCurves() override;
    void FillReport(widgets::CReport& report) override;

    void ApplySettings();
    /// The slot has been taken: puts what the user set, as the Apply took it, and writes the settings.
    void WriteSettings(const std::vector<std::pair<ParameterId, double>>& touched);
    void ReadResults();
    void ShowDeviceResults();

    CNumberField m_start;
    CNumberField m_stop;
    CNumberField m_timeLimit;
    CNumberField m_hold;
    CNumberField m_rampTime;
    /// The settings of the run being started or read.
    double m_runStart = 0;
    double m_runStop = 0;
    double m_runTimeLimit = 0;
    double m_runHold = 0;
    double m_runRampTime = 0;
    std::uint8_t m_slot = 0;
    /// Breakaway time, time to target and result code of the plotted run, as its file keeps them.
    std::vector<double> m_results = std::vector<double>(3, 0.0);
    double m_millisecondsPerPoint = 0;
};
