/*
 * Drives a step test from typed settings to its drawn curves, and prints the result. The run
 * checks the exact order of writes, then the plotted points against the same settings; printing
 * compares the report with the fields still on the page, so the step test page has to be showing
 * by then.
 */
#include "gui/pages/diagnostics/CStepTestIds.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/system/day/DaySteps.h"

#include <cwchar>

namespace day {

using namespace testing;
using test::Wrote;

namespace {

// The positioner records the step and one second beyond the hold time, in 52 blocks of four points.
constexpr int kPoints = 208;
constexpr int kLastSlot = 5;

// Gives the shortest form, as a user would type it: 50.0 becomes "50" and 12.5 stays "12.5", where
// std::to_wstring would add six decimals.
std::wstring Typed(double value)
{
    wchar_t text[32] = {};
    std::swprintf(text, std::size(text), L"%g", value);
    return text;
}

} // namespace

void RunStepTest(test::CPageDriver& driver, const StepSettings& settings)
{
    driver.Show(ViewId::StepTest);
    driver.Type(IDC_START_POSITION, Typed(settings.start));
    driver.Type(IDC_STOP_POSITION, Typed(settings.stop));
    driver.Type(IDC_HOLD_TIME, Typed(settings.hold));
    driver.Answer(testbed::Button::Yes);
    driver.Click(IDC_START);
    // Both conditions are needed: Start was there to be clicked before the run too, so its being
    // enabled does not by itself show that the test has completed.
    driver.TickUntil([&] {
        return driver.IsEnabled(IDC_START) && driver.Text(IDC_TEST_STATUS) == driver.TextOf(L"M58TEST_COMPLETE");
    });

    EXPECT_THAT(driver.Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, kLastSlot),
                            Wrote(Param::PARAMETER_StartPosition, settings.start),
                            Wrote(Param::PARAMETER_StopPosition, settings.stop),
                            Wrote(Param::PARAMETER_HoldTime, settings.hold), Wrote(Param::PARAMETER_RampTime, 0),
                            Wrote(Param::SignatureConfig, 1), Wrote(Param::SignatureReadIndex, 0)));
    EXPECT_FALSE(driver.Device().Behaviour<testbed::CSignatureTests>().IsRunning());
    EXPECT_TRUE(driver.IsNavigationShown());

    const auto command = driver.Points(IDC_PLOT, L"Command");
    const auto position = driver.Points(IDC_PLOT, L"Position");
    // The sizes are asserted before front() and back() are used, which need points to exist. A
    // failure leaves this function only; the caller goes on.
    ASSERT_EQ(position.size(), static_cast<std::size_t>(kPoints));
    ASSERT_EQ(command.size(), static_cast<std::size_t>(kPoints));
    // Points lie (hold + 1) / 208 seconds apart from zero, so the last falls one interval short of
    // the end: a hold of 10 gives 207 * 11 / 208, about 10.95.
    EXPECT_DOUBLE_EQ(position.back().x, (kPoints - 1) * (settings.hold + 1) / kPoints);
    EXPECT_DOUBLE_EQ(command.front().y, settings.start);
    EXPECT_DOUBLE_EQ(command.back().y, settings.stop);
    EXPECT_NEAR(position.back().y, settings.stop, 3) << "the valve has followed the step";
}

widgets::PrintedReport PrintStepTest(test::CPageDriver& driver)
{
    driver.Click(IDC_PRINT);
    const std::vector<widgets::PrintedReport> printed = driver.Printed();
    // ASSERT macros cannot be used in a function that returns a value, so the failure is added by
    // hand and an empty report returned before printed[0] is touched.
    if (printed.size() != 1) {
        ADD_FAILURE() << printed.size() << " reports were printed";
        return {};
    }
    EXPECT_EQ(printed[0].fields.at(L"TitleLbl"), driver.TextOf(L"StepTestReport"));
    EXPECT_EQ(printed[0].fields.at(L"StartPosn"), driver.Text(IDC_START_POSITION));
    EXPECT_EQ(printed[0].fields.at(L"StopPosn"), driver.Text(IDC_STOP_POSITION));
    EXPECT_EQ(printed[0].fields.at(L"HoldTime"), driver.Text(IDC_HOLD_TIME));
    EXPECT_TRUE(std::filesystem::exists(printed[0].fields.at(L"RampGrph"))) << "the plot's picture";
    return printed[0];
}

} // namespace day
