// The voltage across the pilot's piezo element, against the limits that the positioner keeps for it.
#pragma once

#include "gui/pages/common/CDevicePage.h"

namespace widgets {
class CLinearGauge;
}

class CHealth_Positioner_Piezo : public CDevicePage {
public:
    explicit CHealth_Positioner_Piezo(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Poll() override;
    void ShowVoltage();

    widgets::CLinearGauge* m_gauge = nullptr;
};
