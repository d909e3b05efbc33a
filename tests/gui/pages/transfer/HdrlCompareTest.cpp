/*
 * Drives the page that sets two recorded HDRL runs side by side, through its controls, plot and
 * printed report, and checks what the user would read there. Runs come either from the test page,
 * worked against a simulated valve and saved, or straight from a run file written with chosen
 * errors per step. The file is then loaded into the first or the second place, and the figures,
 * deltas, plot channels and buttons are read back. The first place comes first: the button for the
 * second file stays disabled until a usable first run is loaded.
 */
#include "gui/pages/transfer/CDiagnosticHDRLCompareIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "gui/pages/transfer/CHdrlAnalysis.h"
#include "tests/gui/pages/transfer/HdrlFiles.h"
#include "tests/support/pages/CPageDriver.h"

#include <set>

namespace {

using namespace testing;
using testbed::Button;

class HdrlComparePage : public Test, public test::CPageDriver {
protected:
    // With no friction and a lag far below the 2 s settling time of the saved runs, readings
    // settle before they are taken and the gap between rising and falling comes from the
    // hysteresis alone. That is what lets the tests expect exact texts such as "0.5". The checks
    // are EXPECT rather than ASSERT because a constructor cannot use googletest's fatal
    // assertions.
    HdrlComparePage()
    {
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Valve().properties.frictionLbf = 0;
        EXPECT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
    }

    /// Runs the test on a valve with the hysteresis and saves it.
    void SaveRun(const wchar_t* name, double hysteresis)
    {
        Device().Valve().properties.hysteresis = hysteresis;
        Show(ViewId::HdrlTest);
        // The start button serves as the sign of readiness twice: here the page is ready for a
        // run, and after the click its return means that the run has ended. Saving before that
        // second wait is over would not store a complete run.
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
        Type(IDC_SETTLING_TIME, L"2");
        Device().ClearRecords();
        // The answer is given before the click, because the question comes up while the click is
        // being handled. The file name for saving is likewise chosen before its button is pressed.
        Answer(Button::Yes);
        Click(IDC_HDRL_START);
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
        ChooseFile(name);
        Click(IDC_HDRL_SAVE);
    }

    // The button decides the place: IDC_FILE1 for the first run, IDC_FILE2 for the second. The
    // latter must already be enabled by a loaded first run.
    void LoadRun(int button, const wchar_t* name)
    {
        ChooseFile(name);
        Click(button);
    }
};

TEST_F(HdrlComparePage, ShowsBothRunsAndTheirDifferences)
{
    SaveRun(L"one.hdrl", 0.5);
    SaveRun(L"two.hdrl", 1.2);
    Show(ViewId::HdrlCompare);
    EXPECT_TRUE(IsEnabled(IDC_FILE1));
    EXPECT_FALSE(IsEnabled(IDC_FILE2));
    EXPECT_FALSE(IsEnabled(IDC_VIEW_CONTROL_SIGNAL));

    LoadRun(IDC_FILE1, L"one.hdrl");
    EXPECT_TRUE(IsEnabled(IDC_FILE2));
    EXPECT_EQ(Text(IDC_NAME1), L"one.hdrl");
    EXPECT_EQ(Text(IDC_TAG1), L"FV-101");
    EXPECT_EQ(Text(IDC_SETTLING1), L"2");
    EXPECT_FALSE(Text(IDC_DATE1).empty());
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"0.5");
    // A delta needs both runs, so it stays blank while one is loaded.
    EXPECT_EQ(Text(IDC_HD_AVERAGE_DELTA), L"");

    LoadRun(IDC_FILE2, L"two.hdrl");
    EXPECT_EQ(Text(IDC_HD_AVERAGE2), L"1.2");
    EXPECT_EQ(Text(IDC_HD_MAXIMUM2), L"1.2");
    EXPECT_EQ(Text(IDC_HD_AVERAGE_DELTA), L"0.7");
    EXPECT_EQ(Text(IDC_HD_MAXIMUM_DELTA), L"0.7");
    // Hysteresis acts alike in both cycles, so a reading and the one twelve steps later do not
    // drift apart, whatever its size. The runs therefore differ in hysteresis but not in
    // repeatability.
    EXPECT_EQ(Text(IDC_REPEAT_AVERAGE_DELTA), L"0");
    EXPECT_EQ(Text(IDC_LINEARITY_DELTA), L"0");
    // The first of the 25 steps gives one point and the other 24 give two each: 1 + 24 * 2 = 49.
    EXPECT_EQ(Points(IDC_HDRL_PLOT, L"Position2").size(), 49u);
    SavePicture(L"HdrlCompare");

    Click(IDC_VIEW_HDR);
    EXPECT_FALSE(IsEnabled(IDC_VIEW_HDR));
    SavePicture(L"HdrlCompareHdr");
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].fields.at(L"HandDAvgDelta"), L"0.7");
    EXPECT_EQ(printed[0].fields.at(L"HandDbandTitle"), L"Hysteresis & Deadband");
    EXPECT_EQ(printed[0].fields.at(L"FileName2Value"), L"two.hdrl");
    // The button of the view on show is the disabled one. Printing has thus moved the page from
    // the HDR view to the control signal view.
    EXPECT_FALSE(IsEnabled(IDC_VIEW_CONTROL_SIGNAL));
    SavePrintedPages(L"HdrlCompareReport");

    // A new first run starts the comparison afresh.
    LoadRun(IDC_FILE1, L"two.hdrl");
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"1.2");
    EXPECT_EQ(Text(IDC_NAME2), L"");
    EXPECT_EQ(Text(IDC_HD_AVERAGE_DELTA), L"");
    EXPECT_THAT(Points(IDC_HDRL_PLOT, L"Position2"), IsEmpty());
}

// The figures need all 25 readings, and six steps do not even reach the first falling pass, which
// starts at step 7. The figures stay blank while the curve is still drawn from the points there
// are.
TEST_F(HdrlComparePage, AStoppedRunGivesOnlyWhatItHolds)
{
    // The test page saves no stopped run, but a file may still hold one.
    test::HdrlRunFile{.steps = 6}.Write(L"stopped.hdrl");
    Show(ViewId::HdrlCompare);
    LoadRun(IDC_FILE1, L"stopped.hdrl");
    EXPECT_EQ(Text(IDC_NAME1), L"stopped.hdrl");
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"");
    EXPECT_EQ(Text(IDC_REPEAT_MAXIMUM1), L"");
    EXPECT_EQ(Text(IDC_LINEARITY1), L"");
    EXPECT_FALSE(Points(IDC_HDRL_PLOT, L"Position").empty());
}

// A failed load must not clear anything first: the name and figures of the run loaded before have
// to survive the error message.
TEST_F(HdrlComparePage, AFileThatCannotBeReadLeavesTheComparison)
{
    SaveRun(L"one.hdrl", 0.5);
    Show(ViewId::HdrlCompare);
    LoadRun(IDC_FILE1, L"one.hdrl");
    LoadRun(IDC_FILE1, L"missing.hdrl");
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"FILEOPENERR")));
    EXPECT_EQ(Text(IDC_NAME1), L"one.hdrl");
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"0.5");
}

} // namespace

namespace {

// A pass of readings so far off that the sum of their differences overflows gives no average, rather than "INF",
// and no difference of averages, rather than "NAN".
TEST_F(HdrlComparePage, ARunWithAbsurdReadingsShowsNoOverflowedFigures)
{
    // Steps 7 to 11 are the first falling pass. Each differs by 1e308 from the step twelve later,
    // and a double ends near 1.8e308, so the sum is infinite from the second difference on.
    test::HdrlRunFile{.offset = [](int k) { return k > 6 && k < 12 ? 1e308 : 0.0; }}.Write(L"absurd.hdrl");
    Show(ViewId::HdrlCompare);
    LoadRun(IDC_FILE1, L"absurd.hdrl");
    LoadRun(IDC_FILE2, L"absurd.hdrl");
    ASSERT_EQ(Text(IDC_NAME2), L"absurd.hdrl");
    EXPECT_EQ(Text(IDC_REPEAT_AVERAGE1), L"");
    EXPECT_EQ(Text(IDC_REPEAT_AVERAGE_DELTA), L"");
    // These figures may be blank or a very large number, depending on whether their own sums stay
    // finite. The test rules out just the texts of infinity and not-a-number, in either case of
    // letters.
    for (const int id : {IDC_HD_AVERAGE1, IDC_HD_MAXIMUM1, IDC_REPEAT_MAXIMUM1, IDC_HD_AVERAGE_DELTA,
                         IDC_HD_MAXIMUM_DELTA, IDC_REPEAT_MAXIMUM_DELTA, IDC_LINEARITY_DELTA})
        EXPECT_THAT(Text(id), Not(AnyOf(HasSubstr(L"INF"), HasSubstr(L"NAN"), HasSubstr(L"inf"), HasSubstr(L"nan"))))
            << id;
}

TEST_F(HdrlComparePage, ShowsAFilesDateSettlingTimeAndMissingTag)
{
    test::HdrlRunFile{.tag = L"", .offset = [](int k) { return k > 6 && k < 12 ? 0.5 : 0.0; }}.Write(L"made.hdrl");
    Show(ViewId::HdrlCompare);
    LoadRun(IDC_FILE1, L"made.hdrl");
    EXPECT_EQ(Text(IDC_DATE1), L"7/4/2009");
    EXPECT_EQ(Text(IDC_SETTLING1), L"5");
    EXPECT_EQ(Text(IDC_TAG1), L"NO TAG");
    // The first cycle differs by 0.5 at all five levels, giving 5 * 0.5 / 5 = 0.5. The second
    // cycle differs by nothing, yet does not halve the average.
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"0.5");
    EXPECT_EQ(Text(IDC_HD_MAXIMUM1), L"0.5");
    EXPECT_EQ(Text(IDC_REPEAT_MAXIMUM1), L"0.5");

    // The same file twice differs in nothing.
    LoadRun(IDC_FILE2, L"made.hdrl");
    for (const int id : {IDC_HD_AVERAGE_DELTA, IDC_HD_MAXIMUM_DELTA, IDC_REPEAT_AVERAGE_DELTA, IDC_REPEAT_MAXIMUM_DELTA,
                         IDC_LINEARITY_DELTA})
        EXPECT_EQ(Text(id), L"0") << id;
}

// Unlike a file that cannot be opened, this one does replace the run before it: its name is shown,
// while the figures and the curve of good.hdrl are cleared.
TEST_F(HdrlComparePage, AFirstFileWithoutSettingsIsNoRunToCompareWith)
{
    test::HdrlRunFile{}.Write(L"good.hdrl");
    test::HdrlRunFile{.settings = std::nullopt}.Write(L"bare.hdrl");
    Show(ViewId::HdrlCompare);
    LoadRun(IDC_FILE1, L"good.hdrl");
    LoadRun(IDC_FILE1, L"bare.hdrl");
    EXPECT_THAT(Dialogs(), Contains(HasSubstr(TextOf(L"MISSINGSETTINGS"))));
    EXPECT_EQ(Text(IDC_NAME1), L"bare.hdrl");
    EXPECT_EQ(Text(IDC_HD_AVERAGE1), L"");
    EXPECT_THAT(Points(IDC_HDRL_PLOT, L"Position"), IsEmpty());
    // Its deltas would be measured against a run that is no longer shown.
    EXPECT_FALSE(IsEnabled(IDC_FILE2));
}

} // namespace

namespace {

std::set<std::wstring> VisibleChannels(HWND plot)
{
    std::set<std::wstring> names;
    for (const auto& channel : widgets::InspectAll<widgets::PlotChannelState>(plot))
        if (channel.visible)
            names.insert(channel.name);
    return names;
}

// Names are compared as string views, by their characters and not by pointer. An unknown name
// fails the test without stopping it, so the caller goes on with a default state and its own
// checks may fail as well.
widgets::PlotAxisState Axis(HWND plot, const wchar_t* name)
{
    for (const auto& axis : widgets::InspectAll<widgets::PlotAxisState>(plot))
        if (std::wstring_view(axis.name) == name)
            return axis;
    ADD_FAILURE() << "no axis " << PrintToString(std::wstring(name));
    return {};
}

// A run loaded in another view waits hidden for its own; the view's axes keep their ranges.
TEST_F(HdrlComparePage, ARunLoadedInTheHdrViewShowsOnlyTheCycles)
{
    test::HdrlRunFile{}.Write(L"made.hdrl");
    Show(ViewId::HdrlCompare);
    Click(IDC_VIEW_HDR);
    LoadRun(IDC_FILE1, L"made.hdrl");
    const HWND plot = Item(IDC_HDRL_PLOT).Handle();
    // The channels ending in 2 belong to the second run and count as visible though none is
    // loaded: visibility follows the chosen view, not the presence of points.
    EXPECT_THAT(VisibleChannels(plot),
                UnorderedElementsAre(L"1stCycle-Incr", L"1stCycle-Decr", L"2ndCycle-Incr", L"2ndCycle-Decr",
                                     L"1stCycle-Incr2", L"1stCycle-Decr2", L"2ndCycle-Incr2", L"2ndCycle-Decr2"));
    const auto error = Axis(plot, L"PositionError");
    EXPECT_TRUE(error.visible);
    EXPECT_DOUBLE_EQ(error.minimum, -1.5);
    EXPECT_DOUBLE_EQ(error.maximum, 3.5);
    EXPECT_FALSE(Axis(plot, L"Time").visible);

    // The run's 24 holds of 5 s reach past the time axis that the page starts with.
    Click(IDC_VIEW_CONTROL_SIGNAL);
    EXPECT_THAT(VisibleChannels(plot), UnorderedElementsAre(L"Position", L"Command", L"Position2", L"Command2"));
    EXPECT_TRUE(Axis(plot, L"Time").visible);
    EXPECT_GE(Axis(plot, L"Time").maximum, 120);
    EXPECT_FALSE(Axis(plot, L"CommandX").visible);
}

TEST_F(HdrlComparePage, PrintsBeforeAnyFileIsLoaded)
{
    Show(ViewId::HdrlCompare);
    Click(IDC_VIEW_LINEARITY);
    Click(IDC_PRINT);
    const auto printed = Printed();
    // Stops here if nothing was printed, since the next line takes the first element; the dialogs
    // in the message tell what got in the way.
    ASSERT_EQ(printed.size(), 1u) << PrintToString(Dialogs());
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"TitleLbl"), TextOf(L"HDRLCMPREPORTTITLE"));
    EXPECT_EQ(fields.at(L"File2Lbl"), TextOf(L"File2Lbl"));
    // A field without a value must still be present and blank, as at() throws for a name the
    // report does not hold.
    for (const wchar_t* field : {L"Tag1Value", L"PosSetTime2", L"HandDAvg1Value", L"LinErrDelta"})
        EXPECT_EQ(fields.at(field), L"") << PrintToString(std::wstring(field));
    // The report holds paths to pictures, and all three graphs must exist on disk even though one
    // view was on show and no run was loaded. Only the file name is compared, so the folder may
    // vary.
    for (const auto& [field, picture] :
         {std::pair{L"CntrolGrph", L"HDRCmpControl.bmp"}, std::pair{L"HDRGrph", L"HDRCmpHDR.bmp"},
          std::pair{L"LinGrph", L"HDRCmpLin.bmp"}}) {
        const std::filesystem::path path = fields.at(field);
        EXPECT_EQ(path.filename(), picture);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    // The linearity view was chosen before printing, so this again shows the page ending on the
    // control signal view.
    EXPECT_FALSE(IsEnabled(IDC_VIEW_CONTROL_SIGNAL));
    EXPECT_TRUE(IsEnabled(IDC_VIEW_LINEARITY));
}

} // namespace

namespace {

// The user learns of a broken installation when the page is first opened, not at every visit.
TEST_F(HdrlComparePage, AMissingReportTemplateIsToldOnce)
{
    // The template has to be gone before the page is first shown, because that is when it is
    // looked for.
    std::filesystem::remove(test::InstallFolder() / L"Reports" / L"HDRLTestCmpRept.xml");
    Show(ViewId::HdrlCompare);
    EXPECT_THAT(Dialogs(), ElementsAre(StartsWith(TextOf(L"INSTALLATION_CORRUPTED"))));
    // Going to another page makes the next call a true second visit. The count of dialogs covers
    // both visits, so it must still be one.
    Show(ViewId::HdrlTest);
    Show(ViewId::HdrlCompare);
    EXPECT_THAT(Dialogs(), SizeIs(1));
    EXPECT_TRUE(IsEnabled(IDC_FILE1));
}

} // namespace
