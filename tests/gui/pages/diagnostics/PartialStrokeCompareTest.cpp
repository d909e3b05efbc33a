/*
 * Compares two saved partial stroke tests on one page: their settings, results and curves, the
 * differences between them, and the questions asked when settings differ or are absent. Three of
 * the tests write small files with known numbers and load them offline, the first run before the
 * second, since the differences need both. The last test runs the test page twice against the test
 * device, with a slower valve the second time, and compares and prints the files saved there.
 */
#include "gui/pages/diagnostics/CPartialStrokeCompareIds.h"
#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "gui/pages/diagnostics/CTestFile.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using testbed::Button;

// Rows of the settings table are not indexes into a file's settings: row 0 shows settings[0], but
// row 2 shows settings[3], the 1 in the defaults below.
constexpr int kRampRow = 2;
constexpr int kStartRow = 0;

/// A partial stroke test file as the test page writes it.
struct PstFile {
    // The last three values are shown as the date: 3, 7, 2024 gives 3/7/2024.
    std::vector<double> settings{20, 40, 10, 1, 2, 3, 7, 2024};
    // The breakaway and target figures, then the outcome: 1 is shown as passed, 2 as failed.
    std::vector<double> results{1.26, 2.5, 1};
    std::wstring tag = L"FV-101";
    int points = 208;
    double offset = 0; ///< added to every position

    void Write(const std::wstring& name) const
    {
        widgets::CPlotModel plot;
        for (const wchar_t* channel :
             {L"Position", L"Command", L"ILCmd", L"ILPos", L"TestSettings", L"Results", L"TagName"})
            plot.AddChannel({.name = channel});
        for (int i = 0; i < points; ++i) {
            // Only the position takes the offset, so files with offsets 0 and -3 differ by 3 at
            // each shared index while their commands stay equal.
            plot.GetChannel(L"Position").AddPoint(i * 20.0, 20 + i * 0.1 + offset);
            plot.GetChannel(L"Command").AddPoint(i * 20.0, 20 + i * 0.1);
        }
        CTestFile::WriteSettings(plot, L"TestSettings", settings);
        CTestFile::WriteSettings(plot, L"Results", results);
        CTestFile::WriteTag(plot, L"TagName", tag, TagEncoding::LowByte);
        plot.SaveData(test::TempFolder() / name);
    }
};

class PartialStrokeComparePage : public Test, public test::CPageDriver {
protected:
    PartialStrokeComparePage() : CPageDriver({.online = false})
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        ShowWithoutTicks(ViewId::PartialStrokeCompare);
    }

    // The file name goes first because the click asks for it. This function hides the driver's own
    // Choose, which picks a list entry.
    void Choose(int button, const std::wstring& file)
    {
        ChooseFile(file);
        Click(button);
    }

    bool IsMarked(int row) const
    {
        return widgets::Inspect<widgets::LabelState>(Item(IDC_SETTING_LABEL(row)).Handle()).value().highlighted;
    }
};

TEST_F(PartialStrokeComparePage, ShowsBothRunsTheirResultsAndTheirDifferences)
{
    PstFile{.points = 209}.Write(L"first.pst");
    // Shorter than the first run, so the difference has to stop at 200 points. The settings are
    // the same, so no question is asked.
    PstFile{.results = {1.04, 2.1, 2}, .tag = L"", .points = 200, .offset = -3}.Write(L"second.pst");
    Choose(IDC_FILE1, L"first.pst");
    EXPECT_EQ(Text(IDC_DATE1), L"3/7/2024");
    EXPECT_EQ(Text(IDC_TAG1), L"FV-101");
    EXPECT_EQ(Text(IDC_SETTING1(kStartRow)), L"20");
    EXPECT_EQ(Text(IDC_SETTING1(kRampRow)), L"1");
    EXPECT_EQ(Text(IDC_BREAKAWAY1), L"1.3");
    EXPECT_EQ(Text(IDC_RESULT1), TextOf(L"STATUSPASSED"));
    EXPECT_EQ(Text(IDC_BREAKAWAY_DIFF), L"");
    Choose(IDC_FILE2, L"second.pst");
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Text(IDC_TAG2), L"NO TAG");
    EXPECT_EQ(Text(IDC_BREAKAWAY2), L"1");
    // The difference is taken before rounding: 1.26 - 1.04 = 0.22 shows as 0.2, while the rounded
    // 1.3 and 1 would give 0.3.
    EXPECT_EQ(Text(IDC_BREAKAWAY_DIFF), L"0.2");
    EXPECT_EQ(Text(IDC_TARGET_DIFF), L"0.4");
    EXPECT_EQ(Text(IDC_RESULT2), TextOf(L"STATUSFAILED"));

    // Paired by index as far as both go, at run 1's times.
    const auto difference = Points(IDC_COMPARE_PLOT, L"PositionDiff");
    ASSERT_EQ(difference.size(), 200u);
    EXPECT_DOUBLE_EQ(difference[199].x, 199 * 20.0);
    // Run 1 minus run 2: 39.9 - 36.9 at index 199.
    EXPECT_NEAR(difference[199].y, 3, 1e-9);
    EXPECT_EQ(std::ranges::count_if(difference, [](const auto& point) { return point.marked; }), 8);
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position1").size(), 209u);
    SavePicture(L"PartialStrokeCompare");
}

TEST_F(PartialStrokeComparePage, AsksWhenTheSettingsDifferAndMarksTheRowsThatDo)
{
    PstFile{}.Write(L"first.pst");
    // A ramp value of 1.05 against 1 is already a difference, and it marks that row but not the
    // start row.
    PstFile{.settings = {20, 40, 10, 1.05, 2, 3, 8, 2024}, .offset = 1}.Write(L"other.pst");
    Choose(IDC_FILE1, L"first.pst");
    Answer(Button::Yes);
    Choose(IDC_FILE2, L"other.pst");
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"WRONGSETTINGS"))));
    EXPECT_TRUE(IsMarked(kRampRow));
    EXPECT_FALSE(IsMarked(kStartRow));
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position2").size(), 208u);

    // Declined, the second run goes with its curves, its results and its marks.
    Answer(Button::No);
    Choose(IDC_FILE2, L"other.pst");
    EXPECT_THAT(Points(IDC_COMPARE_PLOT, L"Position2"), IsEmpty());
    EXPECT_THAT(Points(IDC_COMPARE_PLOT, L"PositionDiff"), IsEmpty());
    EXPECT_EQ(Text(IDC_BREAKAWAY2), L"");
    EXPECT_EQ(Text(IDC_BREAKAWAY_DIFF), L"");
    EXPECT_FALSE(IsMarked(kRampRow));
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position1").size(), 208u);
}

TEST_F(PartialStrokeComparePage, AsksWhenAFileHasNoSettings)
{
    // With three values instead of eight the settings count as missing as a whole: even the start
    // row stays blank, though its 20 is in the file. The curve is still loaded.
    PstFile{.settings = {20, 40, 10}}.Write(L"short.pst");
    Answer(Button::Yes);
    Choose(IDC_FILE1, L"short.pst");
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"MISSINGSETTINGS"))));
    EXPECT_EQ(Text(IDC_NAME1), L"short.pst");
    EXPECT_EQ(Text(IDC_SETTING1(kStartRow)), L"");
    EXPECT_EQ(Points(IDC_COMPARE_PLOT, L"Position1").size(), 208u);
}

class PartialStrokeRunComparison : public Test, public test::CPageDriver {
protected:
    PartialStrokeRunComparison()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        AwaitDtm();
    }

    // Makes one run on the test page and saves it. Yes answers the warning that the valve will
    // move, and must be set before Start raises it.
    void RunAndSave(const std::wstring& file)
    {
        Answer(Button::Yes);
        Click(IDC_START);
        // Start being enabled is not enough by itself; the status must also say that the test
        // completed.
        TickUntil([&] { return IsEnabled(IDC_START) && Text(IDC_TEST_STATUS) == TextOf(L"M58TEST_COMPLETE"); });
        Press(IDC_RETRIEVE_LAST);
        ChooseFile(file);
        Click(IDC_SAVE);
    }
};

TEST_F(PartialStrokeRunComparison, TwoRunsOfTheTestPageComparedAndPrinted)
{
    Show(ViewId::PartialStrokeTest);
    Type(IDC_START_POSITION, L"30");
    Type(IDC_STOP_POSITION, L"60");
    Type(IDC_PST_RAMP_TIME, L"2");
    Type(IDC_TIME_LIMIT, L"5");
    RunAndSave(L"one.pst");
    // Changed between the two runs, so that only the second has the slower valve and its target
    // time must come out longer.
    Device().Valve().properties.lagSeconds *= 4;
    RunAndSave(L"two.pst");

    ShowWithoutTicks(ViewId::PartialStrokeCompare);
    ChooseFile(L"one.pst");
    Click(IDC_FILE1);
    ChooseFile(L"two.pst");
    Click(IDC_FILE2);
    // The movement warnings are the only dialogs accepted here; a question about differing
    // settings would fail this.
    EXPECT_THAT(Dialogs(), Each(HasSubstr(TextOf(L"CAUSEMOVEMENT"))));
    EXPECT_EQ(Text(IDC_SETTING2(kStartRow)), L"30");
    const auto difference = Points(IDC_COMPARE_PLOT, L"PositionDiff");
    ASSERT_EQ(difference.size(), 208u);
    const auto first = Points(IDC_COMPARE_PLOT, L"Position1");
    const auto second = Points(IDC_COMPARE_PLOT, L"Position2");
    EXPECT_DOUBLE_EQ(difference[60].y, first[60].y - second[60].y);
    // The slower valve reached the target later.
    EXPECT_GT(std::stod(Text(IDC_TARGET2)), std::stod(Text(IDC_TARGET1)));
    EXPECT_FALSE(Text(IDC_TARGET_DIFF).empty());
    SavePicture(L"PartialStrokeRunComparison");

    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"TitleLbl"), TextOf(L"PSTCMPREPORTTITLE"));
    EXPECT_EQ(fields.at(L"StartPosValue1"), L"30");
    EXPECT_EQ(fields.at(L"TgtTimeTitle"), TextOf(L"IDC_STATICBKWTIMLIM"));
    // The report must carry the same difference that the page shows.
    EXPECT_EQ(fields.at(L"ResTgtTimeValueDiff"), Text(IDC_TARGET_DIFF));
    EXPECT_EQ(fields.at(L"FileName2Value"), L"two.pst");
    SavePrintedPages(L"PartialStrokeCompareReport");
}

} // namespace
