// How far the valve strays from its command, against the band and time within which the positioner tolerates it,
// with the histogram of its deviations.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/health/CHistogramPlot.h"
#include "gui/pages/health/CHistogramReader.h"

namespace widgets {
class CLinearGauge;
}

class CHealth_Ctrl_Dev : public CDevicePage {
public:
    explicit CHealth_Ctrl_Dev(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void OnTick() override;
    void ReadLimits();
    void ReadHistograms();
    void Retrieve();
    void Apply();
    void ResetHistograms();

    void ShowLimits();
    void ShowDeviation();
    void FitScale(double band);
    void PlaceBand(double band);
    void OnPointerMoved(int pointer);

    widgets::CLinearGauge* m_gauge = nullptr;
    CNumberField m_band;
    CNumberField m_timeFrame;
    CHistogramPlot m_plot;
    CHistogramReader m_histograms;
};
