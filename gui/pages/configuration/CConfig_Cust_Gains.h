// The page for the gains of the position control and the least stroke times that the user allows.
#pragma once

#include "gui/pages/common/CNumberField.h"

#include <array>

namespace widgets {
class CKnob;
}

class CConfig_Cust_Gains : public CDevicePage {
public:
    explicit CConfig_Cust_Gains(CGlobalSupport& support);

private:
    static constexpr std::size_t kEntryCount = 8;

    void OnInitDialog() override;

    void Open() override;
    void Retrieve();
    void Apply();
    void ShowSettings();

    std::array<CNumberField, kEntryCount> m_fields;
    widgets::CKnob* m_dial = nullptr;
};
