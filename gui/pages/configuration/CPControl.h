// The page for the valve stability switch and the window of the pressure control.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/common/CSwitchField.h"

class CPControl : public CDevicePage {
public:
    explicit CPControl(CGlobalSupport& support);

private:
    void OnInitDialog() override;

    void Open() override;
    void Poll() override;
    void Retrieve();
    void Apply();

    void ShowSettings();
    void ShowControlStatus();

    CSwitchField m_highFriction;
    CNumberField m_window;
};
