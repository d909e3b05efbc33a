// The actuator's supply pressure flag, with its mask.
#pragma once

#include "gui/pages/health/CFlagPage.h"

class CHealth_Act_Main : public CFlagPage {
public:
    explicit CHealth_Act_Main(CGlobalSupport& support);

private:
    void Poll() override { ReadFlags(); }
};
