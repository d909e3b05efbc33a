// The information pages' lengths and areas, worked as a user works them: typed into with the keyboard focus, and left
// with the mouse or the keyboard before Apply.

#include "gui/pages/configuration/CInformationIds.h"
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
};

INSTANTIATE_TEST_SUITE_P(Pages, InformationEntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
