// How well the positioner follows its command: deviation, position alerts and the last partial stroke test, with
// their flags and masks.
#pragma once

#include "gui/pages/health/CFlagPage.h"

class CHealth_Ctrl_Main : public CFlagPage {
public:
    explicit CHealth_Ctrl_Main(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Poll() override;
    void ShowValues();
};
