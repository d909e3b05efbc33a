// The temperature of the positioner's electronics, against the limits within which they work, in the device's unit.
#pragma once

#include "gui/pages/common/CDevicePage.h"

namespace widgets {
class CLinearGauge;
}

class CHealth_Positioner_TempHum : public CDevicePage {
public:
    /// The gauge's scale and the limits within which the electronics work, in one unit.
    struct Scale {
        double bottom;
        double top;
        double low;
        double high;
    };

    explicit CHealth_Positioner_TempHum(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Poll() override;
    void OnTick() override;
    void ShowScale(const Scale& scale);
    void ShowUnit();
    void ShowTemperature();

    widgets::CLinearGauge* m_gauge = nullptr;
};
