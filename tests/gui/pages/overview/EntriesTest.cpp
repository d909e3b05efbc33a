// The dashboard's digital command, worked as a user works it: typed into with the keyboard focus, and left with the
// mouse or the keyboard before Apply.

#include "gui/pages/overview/CDashboardIds.h"
#include "tests/support/pages/EntryTable.h"

namespace {

using namespace testing;

constexpr std::uint8_t kDigital = 0x01; // of ControlEnable

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class EntriesSerial : public TestWithParam<test::EntryRow>, public test::CPageDriver {};

TEST_P(EntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, EntriesSerial,
                         Values(test::EntryRow{
                             "DigitalCommand",
                             ViewId::Dashboard,
                             [](test::CPageDriver& driver) {
                                 driver.Device().Set(Param::ControlEnable, kDigital);
                                 driver.Device().Set(Param::PARAMETER_CmdPctDigital, 30);
                             },
                             IDC_DIGITAL_COMMAND,
                             IDC_APPLY,
                             0,
                             L"-10",
                             L"110 %",
                             {{L"150", {{IDC_DIGITAL_COMMAND, L"110"}}, {{Param::PARAMETER_CmdPctDigital, 110}}},
                              {L"-20", {{IDC_DIGITAL_COMMAND, L"-10"}}, {{Param::PARAMETER_CmdPctDigital, -10}}},
                              {L"42.5", {{IDC_DIGITAL_COMMAND, L"42.5"}}, {{Param::PARAMETER_CmdPctDigital, 42.5}}}}}),
                         [](const TestParamInfo<test::EntryRow>& info) { return info.param.name; });

} // namespace
