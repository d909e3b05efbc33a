// The ramp signature test: the valve ramps from the start to the stop position and back, and the page plots how it
// followed, against time and against the command.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/diagnostics/CSignaturePage.h"

class CRampTest : public CSignaturePage {
public:
    explicit CRampTest(CGlobalSupport& support);

private:
    enum class View { Ramp, SignalVersusCommand };
    /// The settings of the run being started or read, which decide where its points go.
    struct RunShape {
        double start = 0;
        double stop = 0;
        double hold = 0;
        double rampTime = 0;
        bool bidirectional = false;
        std::uint8_t slot = 0;
        std::uint8_t returnSlot = 0; ///< of the way back
    };

    void OnInitDialog() override;

    std::vector<CNumberField*> StartEntries() override { return {&m_start, &m_stop, &m_hold, &m_rampTime}; }
    SignatureStart TestStart() override;
    std::vector<SignatureDirection> Directions(bool stored) override;
    void ShowSettings() override;
    void BeginReadOut() override;
    void OnBlock(const SignatureDirection& direction, const SignatureBlock& block) override;
    std::vector<double> RunSettings(const TestDate& date) override;
    void ShowStoredRun(const std::optional<std::vector<double>>& settings) override;
    void ShowCurves() override { ShowView(View::Ramp); }
    void FillReport(widgets::CReport& report) override;

    void ShowView(View view);
    void ShowCheckedCurves();
    void ShowUnits();

    CNumberField m_start;
    CNumberField m_stop;
    CNumberField m_hold;
    CNumberField m_rampTime;
    double m_strokeLength = 0;
    double m_actuatorArea = 0;
    std::uint8_t m_travelUnit = 0;
    std::uint8_t m_areaUnit = 0;
    RunShape m_shape;
    double m_secondsPerPoint = 0;
    View m_view = View::Ramp;
};
