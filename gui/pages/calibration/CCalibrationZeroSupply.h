// The zero of the supply pressure sensor: with the air supply removed, the user captures the count that the sensor
// gives, and goes on to the stroke calibration.
#pragma once

#include "gui/pages/common/CDevicePage.h"

class CCalibrationZeroSupply : public CDevicePage {
public:
    explicit CCalibrationZeroSupply(CGlobalSupport& support);

private:
    void OnInitDialog() override;

    void Open() override;
    void Poll() override;
    void EnableButtons(bool enable) override;

    void ShowCount();
    void Capture();

    bool m_countShown = false;
};
