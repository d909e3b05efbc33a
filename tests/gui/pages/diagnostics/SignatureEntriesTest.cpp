// The settings of the partial stroke, step and ramp tests, worked as a user works them: typed into with the keyboard
// focus, and left with the mouse or the keyboard before the button that writes them or starts the test with them.

#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "gui/pages/diagnostics/CStepTestIds.h"
#include "tests/support/pages/EntryTable.h"

namespace {

using namespace testing;
using test::EntryRow;
using testbed::Button;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class SignatureEntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

TEST_P(SignatureEntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

// A short test: from 10 to 90 %, held 1 s, ramped in 2 s.
void PrepareTest(test::CPageDriver& driver)
{
    driver.Device().Set(Param::PARAMETER_StartPosition, 10);
    driver.Device().Set(Param::PARAMETER_StopPosition, 90);
    driver.Device().Set(Param::PARAMETER_HoldTime, 2);
    driver.Device().Set(Param::PARAMETER_RampTime, 2);
}

// The test moves the valve, and says so first.
void AnswerYes(test::CPageDriver& driver)
{
    driver.Answer(Button::Yes);
}

// Started, a test runs to its end before the next case.
void AwaitTheEnd(test::CPageDriver& driver)
{
    driver.Settle();
    driver.TickUntil([&] { return driver.IsEnabled(IDC_START); });
    driver.AwaitDtm();
}

EntryRow StartRow(const char* name, ViewId view, int entry, const wchar_t* lowest, const wchar_t* highest,
                  std::vector<test::TypedCase> numbers)
{
    return {.name = name,
            .view = view,
            .prepare = PrepareTest,
            .entry = entry,
            .button = IDC_START,
            .retrieve = 0,
            .lowest = lowest,
            .highest = highest,
            .numbers = std::move(numbers),
            .asks = 1,
            .beforeButton = AnswerYes,
            .settle = AwaitTheEnd};
}

// Positions from -10 to 110 %, times with one decimal.
const EntryRow kRows[] = {
    {.name = "PartialStrokeStartForApply",
     .view = ViewId::PartialStrokeTest,
     .prepare = PrepareTest,
     .entry = IDC_START_POSITION,
     .button = IDC_APPLY,
     .retrieve = 0,
     .lowest = L"-10",
     .highest = L"110",
     .numbers = {{L"150", {{IDC_START_POSITION, L"110"}}, {{Param::PARAMETER_StartPosition, 110}}},
                 {L"30", {{IDC_START_POSITION, L"30"}}, {{Param::PARAMETER_StartPosition, 30}}}}},
    {.name = "PartialStrokeRampForApply",
     .view = ViewId::PartialStrokeTest,
     .prepare = PrepareTest,
     .entry = IDC_PST_RAMP_TIME,
     .button = IDC_APPLY,
     .retrieve = 0,
     .lowest = L"0",
     .highest = L"65.5",
     .numbers = {{L"70", {{IDC_PST_RAMP_TIME, L"65.5"}}, {{Param::PARAMETER_RampTime, 65.5}}}}},
    StartRow("StepStart", ViewId::StepTest, IDC_START_POSITION, L"-10", L"110",
             {{L"150", {{IDC_START_POSITION, L"110"}}, {{Param::PARAMETER_StartPosition, 110}}},
              {L"30", {{IDC_START_POSITION, L"30"}}, {{Param::PARAMETER_StartPosition, 30}}}}),
    StartRow("StepHold", ViewId::StepTest, IDC_HOLD_TIME, L"1", L"65",
             {{L"0.5", {{IDC_HOLD_TIME, L"1"}}, {{Param::PARAMETER_HoldTime, 1}}}}),
    StartRow("RampTime", ViewId::RampTest, IDC_RAMP_TIME, L"0", L"65",
             {{L"2.25", {{IDC_RAMP_TIME, L"2.3"}}, {{Param::PARAMETER_RampTime, 2.3}}}}),
};

INSTANTIATE_TEST_SUITE_P(Pages, SignatureEntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
