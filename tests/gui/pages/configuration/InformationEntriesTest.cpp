// The information pages' lengths and areas and the local interface's PIN, worked as a user works them: typed into with
// the keyboard focus, and left with the mouse or the keyboard before Apply.

#include "gui/pages/configuration/CConfig_Basic_DipSwitchesIds.h"
#include "gui/pages/configuration/CInformationIds.h"
#include "testbed/positioner/Units.h"
#include "tests/support/pages/EntryTable.h"

namespace {

using namespace testing;
using test::EntryRow;

constexpr int kOtherActuator = 254;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class InformationEntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

TEST_P(InformationEntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

const EntryRow kRows[] = {
    // The area has no upper bound; below 0 it is 0.
    {"ActuatorArea",
     ViewId::ActuatorInformation,
     [](test::CPageDriver& driver) {
         driver.Device().Set(Param::ACT_Size, kOtherActuator);
         driver.Device().Set(Param::ActuatorAreaIn2, 46.27);
     },
     IDC_AREA,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"",
     {{L"-5", {{IDC_AREA, L"0"}}, {{Param::ActuatorAreaUser, 0}}},
      {L"46.27", {{IDC_AREA, L"46.3"}}, {{Param::ActuatorAreaUser, 46.3}}}}},
    {"StemDiameter",
     ViewId::TrimInformation,
     [](test::CPageDriver& driver) { driver.Device().Set(Param::VALVE_Stem_Diam, 1.5); },
     IDC_STEM_DIAMETER,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"",
     {{L"-2", {{IDC_STEM_DIAMETER, L"0"}}, {{Param::VALVE_Stem_Diam, 0}}},
      {L"0.75", {{IDC_STEM_DIAMETER, L"0.8"}}, {{Param::VALVE_Stem_Diam, 0.8}}}}},
    {"StrokeLength",
     ViewId::TrimInformation,
     [](test::CPageDriver& driver) {
         driver.Device().Set(Param::PARAMETER_TRAVEL_units, testbed::Unit::kInch);
         driver.Device().Set(Param::StrokeLength, 1.25);
     },
     IDC_STROKE_LENGTH,
     IDC_APPLY,
     IDC_RETRIEVE,
     L"0",
     L"",
     {{L"-1", {{IDC_STROKE_LENGTH, L"0"}}, {{Param::StrokeLength, 0}}},
      {L"2.35", {{IDC_STROKE_LENGTH, L"2.4"}}, {{Param::StrokeLength, 2.4}}}}},
    // It unlocks the buttons on the device: a refusal does not show what was typed.
    {.name = "LocalInterfacePin",
     .view = ViewId::DipSwitches,
     .prepare = [](test::CPageDriver& driver) { driver.Device().Set(Param::LocalInterfacePinCode, 42); },
     .entry = IDC_PIN,
     .button = IDC_APPLY,
     .retrieve = IDC_RETRIEVE,
     .lowest = L"0",
     .highest = L"9999",
     .numbers = {{L"12345", {{IDC_PIN, L"9999"}}, {{Param::LocalInterfacePinCode, 9999}}},
                 {L"0077", {{IDC_PIN, L"77"}}, {{Param::LocalInterfacePinCode, 77}}}},
     .masked = true},
};

INSTANTIATE_TEST_SUITE_P(Pages, InformationEntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
