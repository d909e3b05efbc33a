// The calibration branch of the navigation tree, which opens the stroke calibration.
#pragma once

#include "gui/pages/common/CMenuPage.h"

class CCalibrationMain : public CMenuPage {
public:
    explicit CCalibrationMain(CGlobalSupport& support) : CMenuPage(support, ViewId::StrokeCalibration) {}
};
