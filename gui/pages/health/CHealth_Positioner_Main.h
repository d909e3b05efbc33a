// The positioner's own health: its pilot relay, temperature and piezo voltage with their flags, the failures of its
// electronics and position measurement, and the resets of the pilot relay's counters.
#pragma once

#include "gui/pages/health/CFlagPage.h"

class CHealth_Positioner_Main : public CFlagPage {
public:
    explicit CHealth_Positioner_Main(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    DeviceRequest FirstRead() const override;
    void OnFirstRead() override;
    void Poll() override;
    void ShowValues();
};
