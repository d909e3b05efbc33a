// The step signature test: the command steps from the start to the stop position and stays there for the hold time,
// and the page plots how the valve followed.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/diagnostics/CSignaturePage.h"

class CStepTest : public CSignaturePage {
public:
    explicit CStepTest(CGlobalSupport& support);

private:
    void OnInitDialog() override;

    std::vector<CNumberField*> StartEntries() override { return {&m_start, &m_stop, &m_hold}; }
    SignatureStart TestStart() override;
    std::vector<SignatureDirection> Directions(bool stored) override;
    void ShowSettings() override;
    void BeginReadOut() override;
    void OnBlock(const SignatureDirection& direction, const SignatureBlock& block) override;
    std::vector<double> RunSettings(const TestDate& date) override;
    void ShowStoredRun(const std::optional<std::vector<double>>& settings) override;
    void ShowCurves() override;
    void FillReport(widgets::CReport& report) override;

    CNumberField m_start;
    CNumberField m_stop;
    CNumberField m_hold;
    /// The settings of the run being started or read.
    double m_runStart = 0;
    double m_runStop = 0;
    double m_runHold = 0;
    std::uint8_t m_slot = 0;
    double m_secondsPerPoint = 0;
};
