// The pilot relay's limits, the position deviation's band and the friction limits, worked as a user works them: typed
// into with the keyboard focus, and left with the mouse or the keyboard before Apply, whose write carries what the
// page's rules made of them.

#include "gui/pages/health/CHealth_Ctrl_DevIds.h"
#include "gui/pages/health/CHealth_Positioner_PilotIds.h"
#include "gui/pages/health/CHealth_Valve_ToleranceSettingIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/EntryTable.h"

namespace {

using namespace testing;
using test::EntryRow;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class MoreEntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

// Runs once for each row of kRows, with a fresh fixture and so a fresh device. The cases within a
// row are reckoned from the prepared values, not from one another: the second case of
// ResponseAlarm expects the warning at 150 again, although the first moved it to 99.
TEST_P(MoreEntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

// Sets the starting values for the pilot relay's rows. The expected neighbours in those rows are
// derived from these numbers, so a change here has to be carried into the table.
void Prepare(test::CPageDriver& driver)
{
    // The gap from 150 to 250 leaves room for both outcomes. An alarm typed as 100 falls below the
    // warning and pushes it to 99; one typed as 1200 is held at 1000 and leaves the warning at
    // 150. Likewise a warning of 300 pushes the alarm to 301.
    driver.Device().Set(Param::PARAMETER_PRHighStartLimit, 150);
    driver.Device().Set(Param::PARAMETER_PRHighEndLimit, 250);
    // The pair starts at the 90 % that the page itself keeps. A full warning of 5000000000 is held
    // at 4294967295, the largest unsigned 32-bit number; 90 % of it is 3865470565.5, and the
    // fraction is dropped.
    driver.Device().Set(Param::PCHighStartLimit, 900000);
    driver.Device().Set(Param::PCHighEndLimit, 1000000);
    driver.Device().Set(Param::PTHighStartLimit, 4500);
    driver.Device().Set(Param::PTHighEndLimit, 5000);
}

// The band and the time frame have no neighbour to push, so their rows show only the range and the
// rounding: 120 becomes 100, 12.34 becomes 12.3, 75 becomes 60 and -5 becomes 0.
void PrepareDeviation(test::CPageDriver& driver)
{
    driver.Device().Set(Param::POSA_Toll_Err_Band, 20);
    driver.Device().Set(Param::POSA_Dev_Time_Frm, 10);
    driver.Device().Behaviour<testbed::CHistograms>().recording = false;
}

// Unlike the friction page's own tests this sets no force unit. The rows expect the same numbers
// in the fields and in the writes, so they hold only while the device's unit needs no conversion.
void PrepareFriction(test::CPageDriver& driver)
{
    // The spacing decides how far a push travels. A high warning of 10 moves the low warning from
    // 15 to 9 but stops short of the low alarm at 5, while a low alarm of 200 moves all the
    // others. A low alarm of -4 is held at 0 and leaves 15 alone.
    driver.Device().Set(Param::FRLowEndLimit, 5);
    driver.Device().Set(Param::FRLowStartLimit, 15);
    driver.Device().Set(Param::FRHighStartLimit, 90);
    driver.Device().Set(Param::FRHighEndLimit, 135);
    driver.Device().Set(Param::ActuatorAreaIn2, 25);
    driver.Device().Behaviour<testbed::CHistograms>().recording = false;
}

// The response warning stays below the alarm; the initial warning of a counter follows its full one at 90 %; the
// friction limits keep their order a unit apart.
const EntryRow kRows[] = {
    {"ResponseAlarm",
     ViewId::PilotRelay,
     Prepare,
     IDC_RESPONSE_ALARM,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"1000",
     {{L"100",
       {{IDC_RESPONSE_ALARM, L"100"}, {IDC_RESPONSE_WARNING, L"99"}},
       {{Param::PARAMETER_PRHighEndLimit, 100}, {Param::PARAMETER_PRHighStartLimit, 99}}},
      {L"1200",
       {{IDC_RESPONSE_ALARM, L"1000"}, {IDC_RESPONSE_WARNING, L"150"}},
       {{Param::PARAMETER_PRHighEndLimit, 1000}}}}},
    {"ResponseWarning",
     ViewId::PilotRelay,
     Prepare,
     IDC_RESPONSE_WARNING,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"1000",
     {{L"300",
       {{IDC_RESPONSE_WARNING, L"300"}, {IDC_RESPONSE_ALARM, L"301"}},
       {{Param::PARAMETER_PRHighStartLimit, 300}, {Param::PARAMETER_PRHighEndLimit, 301}}},
      {L"-5", {{IDC_RESPONSE_WARNING, L"0"}, {IDC_RESPONSE_ALARM, L"250"}}, {{Param::PARAMETER_PRHighStartLimit, 0}}}}},
    {"CyclesFullWarning",
     ViewId::PilotRelay,
     Prepare,
     IDC_CYCLES_FULL,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"4294967295",
     {{L"2000000",
       {{IDC_CYCLES_FULL, L"2000000"}, {IDC_CYCLES_INITIAL, L"1800000"}},
       {{Param::PCHighEndLimit, 2000000}, {Param::PCHighStartLimit, 1800000}}},
      {L"5000000000",
       {{IDC_CYCLES_FULL, L"4294967295"}, {IDC_CYCLES_INITIAL, L"3865470565"}},
       {{Param::PCHighEndLimit, 4294967295.0}, {Param::PCHighStartLimit, 3865470565}}}}},
    {"TravelFullWarning",
     ViewId::PilotRelay,
     Prepare,
     IDC_TRAVEL_FULL,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"4294967295",
     {{L"50000000",
       {{IDC_TRAVEL_FULL, L"50000000"}, {IDC_TRAVEL_INITIAL, L"45000000"}},
       {{Param::PTHighEndLimit, 50000000}, {Param::PTHighStartLimit, 45000000}}}}},
    {"DeviationBand",
     ViewId::PositionDeviation,
     PrepareDeviation,
     IDC_BAND,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"100",
     {{L"120", {{IDC_BAND, L"100"}}, {{Param::POSA_Toll_Err_Band, 100}}},
      {L"12.34", {{IDC_BAND, L"12.3"}}, {{Param::POSA_Toll_Err_Band, 12.3}}}}},
    {"DeviationTimeFrame",
     ViewId::PositionDeviation,
     PrepareDeviation,
     IDC_TIME_FRAME,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"60",
     {{L"75", {{IDC_TIME_FRAME, L"60"}}, {{Param::POSA_Dev_Time_Frm, 60}}},
      {L"-5", {{IDC_TIME_FRAME, L"0"}}, {{Param::POSA_Dev_Time_Frm, 0}}}}},
    {"FrictionHighWarning",
     ViewId::FrictionTolerance,
     PrepareFriction,
     IDC_HIGH_WARNING,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"1000000000",
     {{L"10",
       {{IDC_LOW_ALARM, L"5"}, {IDC_LOW_WARNING, L"9"}, {IDC_HIGH_WARNING, L"10"}, {IDC_HIGH_ALARM, L"135"}},
       {{Param::FRHighStartLimit, 10}, {Param::FRLowStartLimit, 9}}}}},
    {"FrictionLowAlarm",
     ViewId::FrictionTolerance,
     PrepareFriction,
     IDC_LOW_ALARM,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"1000000000",
     {{L"200",
       {{IDC_LOW_ALARM, L"200"}, {IDC_LOW_WARNING, L"201"}, {IDC_HIGH_WARNING, L"202"}, {IDC_HIGH_ALARM, L"203"}},
       {{Param::FRLowEndLimit, 200},
        {Param::FRLowStartLimit, 201},
        {Param::FRHighStartLimit, 202},
        {Param::FRHighEndLimit, 203}}},
      {L"-4", {{IDC_LOW_ALARM, L"0"}, {IDC_LOW_WARNING, L"15"}}, {{Param::FRLowEndLimit, 0}}}}},
};

// The row's name becomes the end of the test's name, so it must be unique among the rows and hold
// only letters, digits and underscores, or GoogleTest refuses it.
INSTANTIATE_TEST_SUITE_P(Pages, MoreEntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
