// Where the valve stands against its two travel alerts, which the user sets, with the histogram of its positions.
#pragma once

#include "gui/pages/health/CHistogramPlot.h"
#include "gui/pages/health/CHistogramReader.h"
#include "gui/pages/health/CLimitEditor.h"

class CHealth_Ctrl_Travel : public CDevicePage {
public:
    explicit CHealth_Ctrl_Travel(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void OnTick() override;
    void ReadSetpoints();
    void ReadHistogram();
    void Retrieve();
    void Apply();
    void ResetHistogram();

    void ShowSetpoints();
    void ShowPosition();

    CLimitEditor m_setpoints;
    CHistogramPlot m_plot;
    CHistogramReader m_histogram;
};
