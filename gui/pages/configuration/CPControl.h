// The page for the valve stability switch and the window of the pressure control.
#pragma once

#include "gui/pages/common/CNumberField.h"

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

    widgets::CToggleSwitch* m_highFriction = nullptr;
    CNumberField m_window;
};
