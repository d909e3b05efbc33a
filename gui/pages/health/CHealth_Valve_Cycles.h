// The valve's cycle and travel counters against their warnings, their dead bands, and their resets.
#pragma once

#include "gui/pages/health/CLimitEditor.h"

class CHealth_Valve_Cycles : public CDevicePage {
public:
    explicit CHealth_Valve_Cycles(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void OnTick() override;
    void Retrieve();
    void Apply();

    void ShowLimits();
    void ShowCounters();

    CLimitEditor m_cycles;
    CLimitEditor m_travel;
    CNumberField m_cycleDeadband;
    CNumberField m_travelDeadband;
};
