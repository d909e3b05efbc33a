/*
 * Checks the page that lays two saved ramp runs over each other, working offline and from files
 * alone. RampFile writes a small plot file with known straight lines, and Choose hands it to one
 * of the page's two file buttons. The first file has to be loaded before the second is offered.
 * The tests then read back the names, dates, tags, settings, curves and the difference between the
 * runs, and check which files are asked about, dropped or refused.
 */
#include "gui/pages/diagnostics/CRampCompareIds.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;
using testbed::Button;

constexpr int kPositionRow = 0;
constexpr int kStartRow = 0;
// The row whose unit comes from the file: "in." when the run holds 47 as its tenth setting, and
// "?" when the two runs hold 47 and 49 there.
constexpr int kStrokeRow = 4;

/// A ramp test file as the test page writes it: ten curves, the settings and the tag, and an empty last channel.
struct RampFile {
    // All twelve numbers are needed, for a file with eleven counts as having no settings. The 3, 5
    // and 2009 in the middle are shown as the date 5/3/2009.
    std::vector<double> settings{10, 90, 1, 2, 0, 3, 5, 2009, 2, 47, 25, 0};
    std::wstring tag = L"FV-101";
    int points = 208;
    double offset = 0; ///< added to every position

    // Adds the channels first and then fills three curves, the settings and the tag; the other
    // channels stay empty. Lines with fixed slopes let a test work out any point: index 149 of
    // Position is at 14.9 and 59.6 plus the offset.
    void Write(const std::wstring& name) const
    {
        widgets::CPlotModel plot;
        for (const wchar_t* channel :
             {L"Position", L"Command", L"ILCmd", L"ILPos", L"PosnvCmdOpen", L"ILCmdvCmdOpen", L"ILPosnvCmdOpen",
              L"PosnvCmdClose", L"ILCmdvCmdClose", L"ILPosnvCmdClose", L"RampSettings", L"TagName", L"SpringResults"})
            plot.AddChannel({.name = channel});
        for (int i = 0; i < points; ++i) {
            plot.GetChannel(L"Position").AddPoint(i * 0.1, i * 0.4 + offset);
            plot.GetChannel(L"Command").AddPoint(i * 0.1, i * 0.45);
            // Uses the command's value as x, so this is the same position drawn against command
            // instead of time.
            plot.GetChannel(L"PosnvCmdOpen").AddPoint(i * 0.45, i * 0.4 + offset);
        }
        CTestFile::WriteSettings(plot, L"RampSettings", settings);
        CTestFile::WriteTag(plot, L"TagName", tag, TagEncoding::AnsiCodePage);
        plot.SaveData(test::TempFolder() / name);
    }
};

class RampComparePage : public Test, public test::CPageDriver {
protected:
    RampComparePage() : CPageDriver({.online = false})
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        ShowWithoutTicks(ViewId::RampCompare);
    }

    // Names the file before the click that asks for it. A test that expects a question must queue
    // its answer before calling this.
    void Choose(int button, const std::wstring& file)
    {
        ChooseFile(file);
        Click(button);
    }
};

// The files' block and both blocks of settings say which column belongs to which run.
TEST_F(RampComparePage, HeadsEachBlockWithItsRuns)
{
    for (const int block : {0, 1, 2}) {
        EXPECT_EQ(Text(IDC_RUN_HEADING(block, 0)), TextOf(L" 1 ")) << block;
        EXPECT_EQ(Text(IDC_RUN_HEADING(block, 1)), TextOf(L" 2 ")) << block;
    }
}

TEST_F(RampComparePage, OverlaysTwoRunsAndTheirDifferencePairedByIndex)
{
    RampFile{}.Write(L"first.rmp");
    RampFile{.points = 150, .offset = 2}.Write(L"second.rmp");
    EXPECT_FALSE(IsEnabled(IDC_FILE2));
    Choose(IDC_FILE1, L"first.rmp");
    EXPECT_EQ(Text(IDC_NAME1), L"first.rmp");
    EXPECT_EQ(Text(IDC_DATE1), L"5/3/2009");
    EXPECT_EQ(Text(IDC_TAG1), L"FV-101");
    EXPECT_EQ(Text(IDC_SETTING1(kStartRow)), L"10");
    EXPECT_EQ(Text(IDC_SETTING_UNIT(kStrokeRow)), L"in.");
    Choose(IDC_FILE2, L"second.rmp");
    EXPECT_THAT(Dialogs(), IsEmpty());

    const auto difference = Points(IDC_COMPARE_PLOT, L"PositionDiff");
    // Points are paired by index, so the difference ends with the shorter run, at 150 and not 208.
    // It is the first run minus the second, hence -2 for an offset of 2.
    ASSERT_EQ(difference.size(), 150u);
    EXPECT_DOUBLE_EQ(difference[149].x, 14.9);
    EXPECT_DOUBLE_EQ(difference[149].y, -2);
    // Every 25th point of a difference over time carries a marker.
    EXPECT_EQ(std::ranges::count_if(difference, [](const auto& point) { return point.marked; }), 6);
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position2").size(), 150u);
    SavePicture(L"RampCompare");

    Click(IDC_VIEW_AGAINST_COMMAND);
    // Against command, the command has no curve of its own to switch on or off.
    EXPECT_FALSE(IsEnabled(IDC_CURVE_BOX(1, 0)));
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"PosnvCmdOpenDiff").size(), 150u);
    SavePicture(L"RampCompareSignalVsCommand");

    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].fields.at(L"FileName2Value"), L"second.rmp");
    EXPECT_EQ(printed[0].fields.at(L"StartPosn2"), L"10");
    SavePrintedPages(L"RampCompareReport");
}

TEST_F(RampComparePage, AsksBeforeDrawingRunsWithOtherSettingsAndDropsThemOnNo)
{
    RampFile{}.Write(L"first.rmp");
    // Off by a ten-millionth only, and still enough for the question: the settings are compared
    // far more finely than they are shown.
    RampFile{.settings = {10.0000001, 90, 1, 2, 0, 3, 5, 2009, 2, 47, 25, 0}}.Write(L"other.rmp");
    RampFile{.settings = {10, 90, 1, 2, 0, 3, 5, 2009, 2, 49, 25, 0}}.Write(L"millimetres.rmp");
    Choose(IDC_FILE1, L"first.rmp");

    // Runs that differ only in the unit are drawn without a question.
    Choose(IDC_FILE2, L"millimetres.rmp");
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Text(IDC_SETTING_UNIT(kStrokeRow)), TextOf(L"?"));

    Answer(Button::No);
    Choose(IDC_FILE2, L"other.rmp");
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"WRONGSETTINGS"))));
    // No leaves the second place empty: the run loaded there before is gone too, while the first
    // run keeps its 208 points.
    EXPECT_EQ(Text(IDC_NAME2), L"");
    EXPECT_THAT(Points(IDC_COMPARE_PLOT, L"Position2"), IsEmpty());
    EXPECT_THAT(Points(IDC_COMPARE_PLOT, L"PositionDiff"), IsEmpty());
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position1").size(), 208u);

    Answer(Button::Yes);
    Choose(IDC_FILE2, L"other.rmp");
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position2").size(), 208u);
    // After Yes both runs are drawn, and the label of the setting that differs is highlighted.
    EXPECT_TRUE(widgets::Inspect<widgets::LabelState>(Item(IDC_SETTING_LABEL(kStartRow)).Handle())->highlighted);
}

TEST_F(RampComparePage, AFileWithoutSettingsIsDrawnOnlyOnYes)
{
    // The twelfth number is left out, which is enough for the file to count as one without
    // settings.
    RampFile{.settings = {10, 90, 1, 2, 0, 3, 5, 2009, 2, 47, 25}}.Write(L"short.rmp");
    Answer(Button::No);
    Choose(IDC_FILE1, L"short.rmp");
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"MISSINGSETTINGS"))));
    EXPECT_EQ(Text(IDC_DATE1), L"");
    EXPECT_THAT(Points(IDC_COMPARE_PLOT, L"Position1"), IsEmpty());

    Answer(Button::Yes);
    Choose(IDC_FILE1, L"short.rmp");
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position1").size(), 208u);
    EXPECT_TRUE(IsEnabled(IDC_FILE2));
}

TEST_F(RampComparePage, AFileThatCannotBeReadChangesNothing)
{
    RampFile{}.Write(L"first.rmp");
    RampFile{.offset = 1}.Write(L"second.rmp");
    Choose(IDC_FILE1, L"first.rmp");
    Choose(IDC_FILE2, L"second.rmp");
    // Begins like a plot file but holds no data, so reading it fails. The run already in second
    // place and the difference must survive.
    std::ofstream(test::TempFolder() / L"broken.rmp") << "plot-data\t1\n";
    Choose(IDC_FILE2, L"broken.rmp");
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"FILEOPENERR")));
    EXPECT_EQ(Text(IDC_NAME2), L"second.rmp");
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"PositionDiff").size(), 208u);
}

TEST_F(RampComparePage, ReadsTheTagInTheAnsiCodePage)
{
    // The letter outside ASCII shows whether writing and reading use the same code page; the empty
    // tag of the other file is shown as NO TAG.
    RampFile{.tag = L"V\u00e4lve"}.Write(L"first.rmp");
    RampFile{.tag = L""}.Write(L"second.rmp");
    Choose(IDC_FILE1, L"first.rmp");
    Choose(IDC_FILE2, L"second.rmp");
    EXPECT_EQ(Text(IDC_TAG1), L"V\u00e4lve");
    EXPECT_EQ(Text(IDC_TAG2), L"NO TAG");
}

} // namespace
