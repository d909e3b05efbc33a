// The configuration pages' number entries, worked as a user works them: typed into with the keyboard focus, and left
// with the mouse or the keyboard before the button that writes what they hold.

#include "common/ItemName.h"
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "gui/pages/configuration/CConfig_Cust_GainsIds.h"
#include "gui/pages/configuration/CEditVariableIds.h"
#include "gui/pages/configuration/CPControlIds.h"
#include "gui/pages/configuration/CSetPointPairIds.h"
#include "tests/support/pages/EntryTable.h"

#include <fstream>

namespace {

using namespace testing;
using test::EntryRow;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class EntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

TEST_P(EntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

// Rows of a variable list: a tight shutoff that may be written.
constexpr char kVariableList[] = "59 104 -10 110 RW\n";

void SetPair(test::CPageDriver& driver, ParameterId upper, ParameterId lower)
{
    driver.Device().Set(upper, 50);
    driver.Device().Set(lower, 20);
}

// The pages that keep a cut-off or a soft limit pair: the upper value stays above the lower one, each within its range.
std::vector<EntryRow> PairRows(const char* upperName, const char* lowerName, ViewId view, ParameterId upper,
                               ParameterId lower)
{
    const auto prepare = [upper, lower](test::CPageDriver& driver) { SetPair(driver, upper, lower); };
    return {
        {upperName,
         view,
         prepare,
         IDC_UPPER_VALUE,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"-9",
         L"110",
         {{L"150", {{IDC_UPPER_VALUE, L"110"}, {IDC_LOWER_VALUE, L"20"}}, {{upper, 110}}},
          {L"10", {{IDC_UPPER_VALUE, L"10"}, {IDC_LOWER_VALUE, L"9"}}, {{upper, 10}, {lower, 9}}}}},
        {lowerName,
         view,
         prepare,
         IDC_LOWER_VALUE,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"-10",
         L"109",
         {{L"-20", {{IDC_LOWER_VALUE, L"-10"}, {IDC_UPPER_VALUE, L"50"}}, {{lower, -10}}},
          {L"70", {{IDC_LOWER_VALUE, L"70"}, {IDC_UPPER_VALUE, L"71"}}, {{lower, 70}, {upper, 71}}}}},
    };
}

std::vector<EntryRow> Rows()
{
    std::vector<EntryRow> rows{
        {"PressureControlWindow",
         ViewId::PressureControl,
         [](test::CPageDriver& driver) {
             driver.Device().Set(Param::DipSwSaved, 0); // high friction, with which the window is set
             driver.Device().Set(Param::PARAMETER_PressureControlWindow, 5);
         },
         IDC_WINDOW,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"0",
         L"327",
         {{L"400", {{IDC_WINDOW, L"327"}}, {{Param::PARAMETER_PressureControlWindow, 327}}},
          {L"12.5", {{IDC_WINDOW, L"12.5"}}, {{Param::PARAMETER_PressureControlWindow, 12.5}}}}},
        {"Gain",
         ViewId::Gains,
         [](test::CPageDriver& driver) { driver.Device().Set(Param::PGainMaxOpn, 1200); },
         IDC_P_OPEN,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"0",
         L"32767",
         {{L"40000", {{IDC_P_OPEN, L"32767"}}, {{Param::PGainMaxOpn, 32767}}},
          {L"-5", {{IDC_P_OPEN, L"0"}}, {{Param::PGainMaxOpn, 0}}},
          {L"900", {{IDC_P_OPEN, L"900"}}, {{Param::PGainMaxOpn, 900}}}}},
        {"DGain",
         ViewId::Gains,
         [](test::CPageDriver& driver) { driver.Device().Set(Param::DGainBasicOpn, 20); },
         IDC_D_OPEN,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"0",
         L"1000",
         {{L"1500", {{IDC_D_OPEN, L"1000"}}, {{Param::DGainBasicOpn, 1000}}}}},
        {"CurvePoint",
         ViewId::CustomCharacterization,
         [](test::CPageDriver& driver) {
             constexpr int kPoints = 21;
             for (int i = 0; i < kPoints; ++i) {
                 driver.Device().Set(Param::CurveCstX_00 + i, 5 * i);
                 driver.Device().Set(Param::CurveCstY_0 + i, 5 * i);
             }
         },
         IDC_OUTPUT(5),
         IDC_APPLY,
         IDC_RETRIEVE,
         L"0",
         L"100",
         {{L"150", {{IDC_OUTPUT(5), L"100"}}, {{Param::CurveCstY_0 + 5, 100}}},
          {L"31.5", {{IDC_OUTPUT(5), L"31.5"}}, {{Param::CurveCstY_0 + 5, 31.5}}}}},
        // A value beyond the range gives way to the last one accepted, and Apply is taken away.
        {"EditVariable",
         ViewId::EditVariable,
         [](test::CPageDriver& driver) {
             static bool listed = false;
             if (!std::exchange(listed, true)) {
                 driver.Frame().SetItem(ItemName::kAddTech);
                 driver.AwaitDtm();
                 std::ofstream(test::InstallFolder() / L"varnum.txt") << kVariableList;
             }
             driver.Device().Set(Param::PARAMETER_TightShutoffUpr, 98.46);
         },
         IDC_VALUE,
         IDC_APPLY,
         IDC_RETRIEVE,
         L"-10",
         L"110",
         {{L"150", {{IDC_VALUE, L"98.5"}}, {}, true},
          {L"12.5", {{IDC_VALUE, L"12.5"}}, {{Param::PARAMETER_TightShutoffUpr, 12.5}}}},
         L"ENTRY",
         true},
    };
    for (auto pair :
         {PairRows("TightShutoffUpper", "TightShutoffLower", ViewId::Cutoff, Param::PARAMETER_TightShutoffUpr,
                   Param::PARAMETER_TightShutoffLwr),
          PairRows("SoftLimitHigh", "SoftLimitLow", ViewId::SoftLimits, Param::SLC_Limit_HighF, Param::SLC_Limit_LowF)})
        rows.insert(rows.end(), pair.begin(), pair.end());
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Pages, EntriesSerial, ValuesIn(Rows()),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
