// The data logger's duration, worked as a user works it: typed into with the keyboard focus, and left with the mouse or
// the keyboard before Start or Save, which use the duration that the page then shows.

#include "gui/pages/diagnostics/CDataLoggerIds.h"
#include "platform/widgets/Inspection.h"
#include "tests/support/pages/EntryTable.h"

#include <filesystem>

namespace {

using namespace testing;
using test::EntryRow;
using test::TypedCase;

constexpr double kSecondsPerMinute = 60;

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class EntriesSerial : public TestWithParam<EntryRow>, public test::CPageDriver {};

TEST_P(EntriesSerial, LeavingRunsThePageRuleAndTheButtonActsOnWhatThePageShows)
{
    test::WorkEntry(*this, GetParam());
}

double LoggedSeconds(const test::CPageDriver& driver)
{
    for (const auto& axis : widgets::InspectAll<widgets::PlotAxisState>(driver.Item(IDC_LOG_PLOT).Handle()))
        if (axis.name == std::wstring(L"TAxis"))
            return axis.maximum - axis.minimum;
    throw std::runtime_error("the plot has no time axis");
}

void AllowDialogs(test::CPageDriver& driver)
{
    ASSERT_TRUE(driver.Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    driver.AwaitDtm();
}

std::filesystem::path LogFile()
{
    return test::TempFolder() / L"log.lgr";
}

// A whole number of minutes from 1 to 60; one beyond 16 bits counts as 0, which is the shortest duration.
const std::vector<TypedCase> kDurations = {
    {L"5", {{IDC_DURATION, L"5"}}, {}},
    {L"75", {{IDC_DURATION, L"60"}}, {}},
    {L"0", {{IDC_DURATION, L"1"}}, {}},
    {L"40000", {{IDC_DURATION, L"1"}}, {}},
};

const EntryRow kRows[] = {
    {.name = "DurationForStart",
     .view = ViewId::DataLogger,
     .prepare = [](test::CPageDriver&) {},
     .entry = IDC_DURATION,
     .button = IDC_LOG_START,
     .retrieve = 0,
     .lowest = L"1",
     .highest = L"60",
     .numbers = kDurations,
     .refusal = L"LOG_START",
     .settle = [](test::CPageDriver& driver) { driver.Tick(); },
     .expectDone =
         [](test::CPageDriver& driver, const TypedCase* duration) {
             if (!duration) {
                 EXPECT_FALSE(driver.IsEnabled(IDC_LOG_STOP)) << "no log runs";
                 return;
             }
             ASSERT_TRUE(driver.IsEnabled(IDC_LOG_STOP)) << "the log runs";
             EXPECT_EQ(LoggedSeconds(driver), std::stod(duration->shown[0].text) * kSecondsPerMinute);
             driver.Click(IDC_LOG_STOP);
             driver.TickUntil([&] { return driver.IsEnabled(IDC_LOG_START); });
         }},
    {.name = "DurationForSave",
     .view = ViewId::DataLogger,
     .prepare = [](test::CPageDriver&) {},
     .entry = IDC_DURATION,
     .button = IDC_LOG_SAVE,
     .retrieve = 0,
     .lowest = L"1",
     .highest = L"60",
     .numbers = kDurations,
     .refusal = L"LOG_SAVE",
     .beforeButton =
         [](test::CPageDriver& driver) {
             static bool allowed = false;
             if (!std::exchange(allowed, true))
                 AllowDialogs(driver);
             std::filesystem::remove(LogFile());
             driver.ChooseFile(LogFile());
         },
     .expectDone =
         [](test::CPageDriver& driver, const TypedCase* duration) {
             if (!duration) {
                 EXPECT_FALSE(std::filesystem::exists(LogFile())) << "nothing is saved";
                 return;
             }
             // Loaded back over another duration, the file brings the one that the page showed.
             driver.Type(IDC_DURATION, L"9");
             driver.ChooseFile(LogFile());
             driver.Click(IDC_LOG_LOAD);
             EXPECT_EQ(driver.Text(IDC_DURATION), duration->shown[0].text);
         }},
};

INSTANTIATE_TEST_SUITE_P(Pages, EntriesSerial, ValuesIn(kRows),
                         [](const TestParamInfo<EntryRow>& info) { return info.param.name; });

} // namespace
