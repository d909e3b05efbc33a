// The valve's friction against four limits, which the user sets by hand or from a tolerance about the present
// friction, with the friction histograms of the training and of now.
#pragma once

#include "gui/pages/health/CHistogramPlot.h"
#include "gui/pages/health/CHistogramReader.h"
#include "gui/pages/health/CLimitEditor.h"

class CHealth_Valve_ToleranceSetting : public CDevicePage {
public:
    explicit CHealth_Valve_ToleranceSetting(CGlobalSupport& support);

private:
    enum class TrainingStatus { Untrained, Training, Trained };

    void OnInitDialog() override;
    void OnActivate() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void OnTick() override;
    void ReadLimits();
    void ReadTrainingHistogram();
    void ReadCurrentHistogram();
    void Retrieve();
    void Apply();
    void ResetHistogram();

    void ShowSettings();
    void ShowDeviceLimits();
    void ShowFriction();
    TrainingStatus ShowTrainingStatus();
    void ApplyPreset(int preset);
    void Draw(const wchar_t* channel, const std::vector<double>& bins);

    CLimitEditor m_limits;
    CHistogramPlot m_plot;
    CHistogramReader m_training;
    CHistogramReader m_current;
    bool m_frictionRead = false;
};
