// The flags of the calibrations: whether the positioner reports each, whether it is masked, and what it means.
#pragma once

#include "gui/pages/common/CFlagRows.h"

class CCalibrationErrors : public CDevicePage {
public:
    explicit CCalibrationErrors(CGlobalSupport& support);

    void OnActivate() override;

private:
    void OnInitDialog() override;

    void Open() override;
    void Poll() override;

    void Retrieve();
    void Apply();
    void ShowMasks();

    CFlagRows m_flags;
};
