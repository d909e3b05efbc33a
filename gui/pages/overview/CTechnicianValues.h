// The technician's page of raw values: counts and voltages of the positioner's sensors as it reports them.
#pragma once

#include "gui/pages/common/CDevicePage.h"

class CTechnicianValues : public CDevicePage {
public:
    explicit CTechnicianValues(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Poll() override;
    void EnableButtons(bool) override {}

    void ShowValues();
};
