/*
 * Counts digital commands among the positioner's recorded writes, and ticks a run started on the
 * HDRL page until that count stands at three.
 */
#include "tests/support/pages/HdrlRun.h"

#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "tests/support/pages/OperationFaults.h"

#include <algorithm>

namespace test {

namespace {

constexpr double kDigitalCommandSource = 1;

} // namespace

std::size_t HdrlCommandsWritten(CPageDriver& driver)
{
    return static_cast<std::size_t>(
        std::ranges::count(driver.Device().Writes(), Param::PARAMETER_CmdPctDigital, &testbed::VariableWrite::id));
}

void StartHdrlRun(CPageDriver& driver)
{
    ShowAgain(driver, ViewId::HdrlTest);
    driver.TickUntil([&] { return driver.IsEnabled(IDC_HDRL_START); });
    driver.Type(IDC_SETTLING_TIME, L"5");
    // Cleared just before the start, so that the count of three awaited below covers this run's
    // commands alone.
    driver.Device().ClearRecords();
    driver.Answer(testbed::Button::Yes);
    driver.Click(IDC_HDRL_START);
    driver.TickUntil([&] { return HdrlCommandsWritten(driver) == 3; });
    driver.AwaitDtm();
    ASSERT_EQ(driver.Device().Get(Param::ControlEnable), kDigitalCommandSource);
}

} // namespace test
