// The health branch of the tree, which passes the user on to the valve's health.
#pragma once

#include "gui/pages/common/CMenuPage.h"

class CHealth_Main : public CMenuPage {
public:
    explicit CHealth_Main(CGlobalSupport& support);
};
