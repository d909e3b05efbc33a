/*
 * Opens the calibration menu twice and checks that one tick leads on to the stroke calibration,
 * also after the page was left.
 */
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

namespace {

using namespace testing;

class CalibrationMenuPage : public Test, public test::CCalibrationPageDriver {};

TEST_F(CalibrationMenuPage, OpensTheStrokeCalibrationEveryTime)
{
    for (int visit = 0; visit < 2; ++visit) {
        ShowWithoutTicks(ViewId::CalibrationMenu);
        Tick();
        EXPECT_EQ(CurrentView(), ViewId::StrokeCalibration);
        LeavePage();
    }
}

} // namespace
