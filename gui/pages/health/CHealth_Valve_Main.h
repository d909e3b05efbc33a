// The valve's conditions with their masks, and its cycle and travel counters.
#pragma once

#include "gui/pages/health/CFlagPage.h"

namespace widgets {
class CLabel;
}

class CHealth_Valve_Main : public CFlagPage {
public:
    explicit CHealth_Valve_Main(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;

    DeviceRequest FirstRead() const override;
    void OnFirstRead() override;
    void Poll() override;
    void ShowCounters();

    widgets::CLabel* m_cyclesLink = nullptr;
    widgets::CLabel* m_travelLink = nullptr;
};
