/*
 * Runs a stroke calibration through its page while watching the simulated positioner for the start
 * and the end. The record left in the positioner then serves as the reference for the date and
 * initials on the page, and is handed back to the caller.
 */
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CCalibrationRecords.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/system/day/DaySteps.h"

#include <regex>

namespace day {

using namespace testing;

namespace {

constexpr int kStrokeRecord = 1;

} // namespace

std::wstring CalibrateStroke(test::CPageDriver& driver, const std::wstring& initials)
{
    auto& calibration = driver.Device().Behaviour<testbed::CStrokeCalibration>();
    driver.Show(ViewId::StrokeCalibration);
    driver.Type(IDC_INITIALS, initials);
    driver.Answer(testbed::Button::Yes);
    driver.Click(IDC_START);
    // The start has to be seen first: before it IsRunning() is false, and the wait for the end
    // below would be over at once.
    driver.TickUntil([&] { return calibration.IsRunning(); });
    EXPECT_FALSE(driver.IsNavigationShown()) << "nobody leaves a page that moves the valve";
    driver.TickUntil([&] { return !calibration.IsRunning(); });
    driver.Settle();

    const std::wstring record = driver.Device().Behaviour<testbed::CCalibrationRecords>().Record(kStrokeRecord);
    // The initials become part of the pattern, so they are expected to be plain letters.
    EXPECT_TRUE(std::regex_match(record, std::wregex(LR"(\d\d/\d\d/20\d\d \d\d:\d\d:\d\d )" + initials))) << record;
    EXPECT_EQ(driver.Text(IDC_STATE), driver.TextOf(L"SUCCESSCAL"));
    // The date and time take 19 characters, ten for the date, a space and eight for the time; the
    // initials follow after another space.
    EXPECT_EQ(driver.Text(IDC_LAST_DATE), record.substr(0, 19));
    EXPECT_EQ(driver.Text(IDC_LAST_BY), initials);
    EXPECT_TRUE(driver.IsEnabled(IDC_PRINT));
    EXPECT_TRUE(driver.IsEnabled(IDC_START));
    EXPECT_FALSE(driver.IsEnabled(IDC_ABORT));
    EXPECT_TRUE(driver.IsNavigationShown());

    // Out of its calibration mode, following its command again; the start was the only calibration written.
    EXPECT_EQ(driver.Device().GetInt(Param::CalibrationState), testbed::CStrokeCalibration::kIdle);
    EXPECT_FALSE(driver.Device().TargetOverride().has_value());
    EXPECT_THAT(driver.Device().Writes(),
                Contains(Field(&testbed::VariableWrite::id, Param::CalibrationState)).Times(1));
    // The count above takes a write of any value; this pins that single write to the start, so the
    // idle state was not written through the page.
    EXPECT_THAT(driver.Device().Writes(),
                Contains(test::Wrote(Param::CalibrationState, testbed::CStrokeCalibration::kStart)));
    return record;
}

} // namespace day
