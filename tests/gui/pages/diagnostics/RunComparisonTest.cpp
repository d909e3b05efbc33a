// A test from Start to the report that compares it with a second run.
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "gui/pages/diagnostics/ComparePageIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using testbed::Button;

// The constructor enables the private dialog and waits for the DTM, so each test starts ready to
// show a page. The files that RunAndSave writes are the ones Compare opens later.
class RunComparison : public Test, public test::CPageDriver {
protected:
    RunComparison()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        AwaitDtm();
    }

    // Types only the entries it is given; whatever else the page holds stays as the run before
    // left it.
    void RunAndSave(const std::vector<std::pair<int, std::wstring>>& entries, const std::wstring& file)
    {
        for (const auto& [id, text] : entries)
            Type(id, text);
        // The answer is laid ready before the click, because the start asks before it moves the
        // valve.
        Answer(Button::Yes);
        Click(IDC_START);
        TickUntil([&] { return IsEnabled(IDC_START) && Text(IDC_TEST_STATUS) == TextOf(L"M58TEST_COMPLETE"); });
        ChooseFile(file);
        Click(IDC_SAVE);
    }

    void Compare(ViewId view, const std::wstring& first, const std::wstring& second)
    {
        ShowWithoutTicks(view);
        ChooseFile(first);
        Click(IDC_FILE1);
        ChooseFile(second);
        Click(IDC_FILE2);
    }
};

TEST_F(RunComparison, TwoStepTestsOfTheSameSettings)
{
    Show(ViewId::StepTest);
    const std::vector<std::pair<int, std::wstring>> settings{
        {IDC_START_POSITION, L"30"}, {IDC_STOP_POSITION, L"60"}, {IDC_HOLD_TIME, L"1"}};
    RunAndSave(settings, L"one.stp");
    // With the settings kept equal, only the valve's lag sets the runs apart; without it the
    // difference curve would have nothing to show.
    Device().Valve().properties.lagSeconds *= 4;
    RunAndSave(settings, L"two.stp");

    Compare(ViewId::StepCompare, L"one.stp", L"two.stp");
    // Every dialog is the question about moving the valve, so equal settings brought no warning
    // from the comparison.
    EXPECT_THAT(Dialogs(), Each(HasSubstr(TextOf(L"CAUSEMOVEMENT"))));
    const auto difference = Points(IDC_COMPARE_PLOT, L"PositionDiff");
    // Stops the test here on a wrong size, since point 100 is read below.
    ASSERT_EQ(difference.size(), 208u);
    // The slower valve followed otherwise, and the difference is run 1 minus run 2.
    const auto first = Points(IDC_COMPARE_PLOT, L"Position1");
    const auto second = Points(IDC_COMPARE_PLOT, L"Position2");
    EXPECT_DOUBLE_EQ(difference[100].y, first[100].y - second[100].y);
    double largest = 0;
    for (const auto& point : difference)
        largest = std::max(largest, std::abs(point.y));
    EXPECT_GT(largest, 1);
    EXPECT_EQ(Text(IDC_TAG2), L"FV-101");
    SavePicture(L"StepCompare");

    Click(IDC_PRINT);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0].fields.at(L"FileName2Value"), L"two.stp");
    SavePrintedPages(L"StepCompareReport");
}

TEST_F(RunComparison, TwoRampTestsOfDifferentSettings)
{
    Show(ViewId::RampTest);
    Click(IDC_BIDIRECTIONAL);
    RunAndSave({{IDC_START_POSITION, L"20"}, {IDC_STOP_POSITION, L"70"}, {IDC_HOLD_TIME, L"1"}, {IDC_RAMP_TIME, L"1"}},
               L"one.rmp");
    // Only the hold time changes, from 1 to 1.5; positions, ramp time and direction stay from the
    // first run.
    RunAndSave({{IDC_HOLD_TIME, L"1.5"}}, L"two.rmp");

    // Answers the warning about differing settings, after which the comparison is still drawn in
    // full.
    Answer(Button::Yes);
    Compare(ViewId::RampCompare, L"one.rmp", L"two.rmp");
    EXPECT_THAT(Dialogs().back(), HasSubstr(TextOf(L"WRONGSETTINGS")));
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"PositionDiff").size(), 208u);
    EXPECT_EQ(Text(IDC_SETTING2(2)), L"1.5");
    Click(IDC_PRINT);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0].fields.at(L"HoldTime2"), L"1.5");
}

} // namespace
