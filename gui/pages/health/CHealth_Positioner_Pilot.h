// The pilot relay: its response time, cycles and travel against the limits that the user sets, and the resets of
// its two counters.
#pragma once

#include "gui/pages/health/CLimitEditor.h"

class CHealth_Positioner_Pilot : public CDevicePage {
public:
    explicit CHealth_Positioner_Pilot(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    void Open() override;
    void Poll() override;
    void OnTick() override;
    void ReadLimits();
    void Apply();

    void ShowValues();
    void ShowLimits();

    CLimitEditor m_response;
    CLimitEditor m_cycles;
    CLimitEditor m_travel;
};
