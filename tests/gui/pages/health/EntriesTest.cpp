// The limits of the valve's counters and of the travel alerts, worked as a user works them: typed into with the
// keyboard focus, and left with the mouse or the keyboard before Apply, whose write carries what the page's rules made
// of them.

#include "gui/pages/health/CHealth_Ctrl_TravelIds.h"
#include "gui/pages/health/CHealth_Valve_CyclesIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/EntryTable.h"

namespace {

using namespace testing;
using test::EntryRow;
using testbed::CHistograms;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class EntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

TEST_P(EntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

void PrepareCounters(test::CPageDriver& driver)
{
    driver.Device().Set(Param::VCHighStartLimit, 500000);
    driver.Device().Set(Param::VCHighEndLimit, 1000000);
    driver.Device().Set(Param::VTHighStartLimit, 25000);
    driver.Device().Set(Param::VTHighEndLimit, 50000);
    driver.Device().Set(Param::PARAMETER_CycleDeadband, 1);
    driver.Device().Set(Param::PARAMETER_TravelDeadband, 0.5);
}

void PrepareAlerts(test::CPageDriver& driver)
{
    driver.Device().Set(Param::POSA_Trvl_Low_Alert, -5);
    driver.Device().Set(Param::POSA_Trvl_High_Alert, 50);
    driver.Device().Behaviour<CHistograms>().recording = false;
}

constexpr double kCountCeiling = 4294967295.0;

// The initial warning follows the full one at 90 %, as a whole number; the high alert stays a tenth above the low one.
const EntryRow kRows[] = {
    {"CyclesFullWarning",
     ViewId::ValveCycles,
     PrepareCounters,
     IDC_CYCLES_FULL,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"4294967295",
     {{L"200000",
       {{IDC_CYCLES_FULL, L"200000"}, {IDC_CYCLES_INITIAL, L"180000"}},
       {{Param::VCHighEndLimit, 200000}, {Param::VCHighStartLimit, 180000}}},
      {L"5000000000",
       {{IDC_CYCLES_FULL, L"4294967295"}, {IDC_CYCLES_INITIAL, L"3865470565"}},
       {{Param::VCHighEndLimit, kCountCeiling}, {Param::VCHighStartLimit, 3865470565}}}}},
    {"TravelFullWarning",
     ViewId::ValveCycles,
     PrepareCounters,
     IDC_TRAVEL_FULL,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"4294967295",
     {{L"1001",
       {{IDC_TRAVEL_FULL, L"1001"}, {IDC_TRAVEL_INITIAL, L"900"}},
       {{Param::VTHighEndLimit, 1001}, {Param::VTHighStartLimit, 900}}},
      {L"-3",
       {{IDC_TRAVEL_FULL, L"0"}, {IDC_TRAVEL_INITIAL, L"0"}},
       {{Param::VTHighEndLimit, 0}, {Param::VTHighStartLimit, 0}}}}},
    {"CyclesDeadband",
     ViewId::ValveCycles,
     PrepareCounters,
     IDC_CYCLES_DEADBAND,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"100",
     {{L"150", {{IDC_CYCLES_DEADBAND, L"100"}}, {{Param::PARAMETER_CycleDeadband, 100}}},
      {L"12.34", {{IDC_CYCLES_DEADBAND, L"12.3"}}, {{Param::PARAMETER_CycleDeadband, 12.3}}}}},
    {"TravelDeadband",
     ViewId::ValveCycles,
     PrepareCounters,
     IDC_TRAVEL_DEADBAND,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"100",
     {{L"-1", {{IDC_TRAVEL_DEADBAND, L"0"}}, {{Param::PARAMETER_TravelDeadband, 0}}}}},
    {"HighAlert",
     ViewId::TravelAlerts,
     PrepareAlerts,
     IDC_HIGH_SETPOINT,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"-10",
     L"110",
     {{L"-8",
       {{IDC_HIGH_SETPOINT, L"-8"}, {IDC_LOW_SETPOINT, L"-8.1"}},
       {{Param::POSA_Trvl_High_Alert, -8}, {Param::POSA_Trvl_Low_Alert, -8.1}}},
      {L"150", {{IDC_HIGH_SETPOINT, L"110"}, {IDC_LOW_SETPOINT, L"-5"}}, {{Param::POSA_Trvl_High_Alert, 110}}}}},
    {"LowAlert",
     ViewId::TravelAlerts,
     PrepareAlerts,
     IDC_LOW_SETPOINT,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"-10",
     L"110",
     {{L"60",
       {{IDC_LOW_SETPOINT, L"60"}, {IDC_HIGH_SETPOINT, L"60.1"}},
       {{Param::POSA_Trvl_Low_Alert, 60}, {Param::POSA_Trvl_High_Alert, 60.1}}},
      {L"-20", {{IDC_LOW_SETPOINT, L"-10"}, {IDC_HIGH_SETPOINT, L"50"}}, {{Param::POSA_Trvl_Low_Alert, -10}}}}},
};

INSTANTIATE_TEST_SUITE_P(Pages, EntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
