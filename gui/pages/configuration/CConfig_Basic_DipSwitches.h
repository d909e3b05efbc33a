// The page for the positioner's software DIP switches, beside the physical ones, and for its local interface.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/common/CSwitchField.h"

#include <array>

namespace widgets {
class CArrowLed;
class CImageDisplay;
class CKnob;
class CSliderSwitch;
} // namespace widgets

class CConfig_Basic_DipSwitches : public CDevicePage {
public:
    explicit CConfig_Basic_DipSwitches(CGlobalSupport& support);

private:
    static constexpr std::size_t kRowCount = 7;

    void OnInitDialog() override;

    void Open() override;
    void Poll() override;
    void Retrieve();
    void Apply();
    void OnRefused() override;
    void EnableButtons(bool enable) override;

    void ShowSettings();
    void ShowPhysicalSwitches();
    void OnTamperLockChanged(bool on);
    void WriteTamperLock(bool on);
    void ShowOrientation(int position);

    std::array<CSwitchField, kRowCount> m_software;
    std::array<CSwitchField, kRowCount> m_physical;
    CSwitchField m_tamperLock;
    CSwitchField m_squawk;
    CSwitchField m_orientation;
    std::vector<widgets::CSwitch*> m_settable; ///< the switches that the user may set
    widgets::CImageDisplay* m_upsideDown = nullptr;
    widgets::CKnob* m_dial = nullptr;
    std::array<widgets::CArrowLed*, 2> m_arrows{};
    CNumberField m_pin;
    bool m_settingsShown = false; ///< the page has shown what the device holds
};
