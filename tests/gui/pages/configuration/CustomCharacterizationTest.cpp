/*
 * Edits the 21-point custom curve on its page and compares the places that hold it: the edits, the
 * plot with its arrows, the test device and curve files. The fixture fills the device before a
 * test shows the page, so the opening read has a known curve to find. A test then changes the
 * curve by typing, dragging, calculating or loading a file, and looks at the device after Apply.
 * Where a state in the middle of an action matters, a test uses Click, which starts the action,
 * and lets it finish with Settle.
 */
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;
using test::Wrote;

constexpr int kPoints = 21;

// Holds the device's starting curve and the helpers that read all points at once. The offline
// fixture below derives from it and so starts with the same device.
class CustomCharacterizationPage : public test::CPageDriver, public Test {
protected:
    explicit CustomCharacterizationPage(const test::DriverOptions& options = {}) : CPageDriver(options)
    {
        // A straight line: the inputs run from 0 to 100 in steps of 5, and each output equals its
        // input.
        for (int i = 0; i < kPoints; ++i) {
            Device().Set(Param::CurveCstX_00 + i, 5 * i);
            Device().Set(Param::CurveCstY_0 + i, 5 * i);
        }
        // One point off the line, 12.34 instead of 25. It proves that a shown curve came from the
        // device, and its second decimal tells a whole value from a rounded one.
        Device().Set(Param::CurveCstY_0 + 5, 12.34);
        Device().Set(Param::StrokeLength, 2);
        Device().Set(Param::DipSwSaved, 0x00);
        Device().Set(Param::CharacterizationCurveSelect, 6);
    }

    // The tests that choose files call this before they show the page. The DTM is awaited so that
    // the change is complete by then. A failed assertion here ends this helper, not the test that
    // called it.
    void AllowDialogs()
    {
        VARIANT_BOOL done = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(Frame().Dtm()->PrivateDialogEnabled(VARIANT_TRUE, &done));
        AwaitDtm();
    }
    // Takes the function that turns a point's index into a control id, so the same loop can read
    // either column.
    std::vector<std::wstring> Shown(int (*id)(int)) const
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < kPoints; ++i)
            texts.push_back(Text(id(i)));
        return texts;
    }
    static int Input(int i) { return IDC_INPUT(i); }
    static int Output(int i) { return IDC_OUTPUT(i); }

    // Ticks the four steps and enters the arm length, which together enable Calculate. A click
    // toggles a step, so a second call on the same page would take the ticks away again.
    void PrepareLinkage(const std::wstring& armLength)
    {
        for (int step = 0; step < 4; ++step)
            Click(IDC_STEP(step));
        Type(IDC_ARM_LENGTH, armLength);
    }
    // Reads the device itself and not the page, so it shows what a write has left there.
    std::vector<double> DeviceOutputs()
    {
        std::vector<double> outputs;
        for (int i = 0; i < kPoints; ++i)
            outputs.push_back(Device().Get(Param::CurveCstY_0 + i));
        return outputs;
    }
};

// The plot and the arrows hold the points whole; the edits show one decimal, and Apply writes what they show.
TEST_F(CustomCharacterizationPage, ShowsTheCurveAndWritesItAsItsEditsShowIt)
{
    Show(ViewId::CustomCharacterization);
    EXPECT_EQ(Text(IDC_OUTPUT(5)), L"12.3");
    EXPECT_DOUBLE_EQ(Points(IDC_CURVE_PLOT, L"Custom")[5].y, 12.34);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_OUTPUT_SPIN(5)), 12.34);
    EXPECT_EQ(Text(IDC_INPUT(20)), L"100");
    EXPECT_EQ(Text(IDC_STROKE_LENGTH), L"2");
    EXPECT_EQ(Text(IDC_SETTING), TextOf(L"CharCustom"));
    EXPECT_THAT(Points(IDC_CURVE_PLOT, L"Custom"), SizeIs(kPoints));
    // The device's inputs and the fixed end points are shown, never typed.
    for (int i = 0; i < kPoints; ++i) {
        EXPECT_FALSE(IsEnabled(IDC_INPUT(i))) << "input " << i;
        // The first and last outputs stay locked, which leaves points 1 to 19 to edit.
        EXPECT_EQ(IsEnabled(IDC_OUTPUT(i)), i != 0 && i != kPoints - 1) << "output " << i;
    }
    SavePicture(L"CustomCharacterization");

    // Typed values are brought into the range from 0 to 100: 150 becomes 100 and -3 becomes 0.
    Type(IDC_OUTPUT(3), L"150");
    EXPECT_EQ(Text(IDC_OUTPUT(3)), L"100");
    Type(IDC_OUTPUT(4), L"-3");
    EXPECT_EQ(Text(IDC_OUTPUT(4)), L"0");
    // Two steps of 0.1 take the 30 of this point to 30.2.
    Spin(IDC_OUTPUT_SPIN(6), 2);
    EXPECT_EQ(Text(IDC_OUTPUT(6)), L"30.2");
    // The edit rounds to 36.7 while the plot and the arrows keep 36.66; the value expected in the
    // device further down is the rounded one.
    Type(IDC_OUTPUT(7), L"36.66");
    EXPECT_EQ(Text(IDC_OUTPUT(7)), L"36.7");
    EXPECT_DOUBLE_EQ(Points(IDC_CURVE_PLOT, L"Custom")[7].y, 36.66);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_OUTPUT_SPIN(7)), 36.66);
    Press(IDC_APPLY);

    // Every input and every output once: the commands of the curve.
    std::vector<ParameterId> written;
    // Takes the ids alone; the values are compared afterwards in the device.
    for (const testbed::VariableWrite& write : Device().Writes())
        written.push_back(write.id);
    std::vector<Matcher<ParameterId>> curve;
    for (int i = 0; i < kPoints; ++i) {
        curve.push_back(Eq(Param::CurveCstX_00 + i));
        curve.push_back(Eq(Param::CurveCstY_0 + i));
    }
    // The order of the writes is left open, but each of the 42 ids must occur exactly once and
    // nothing else may be written. The inputs are among them although nobody can type them.
    EXPECT_THAT(written, UnorderedElementsAreArray(curve));
    std::vector<double> expected;
    for (int i = 0; i < kPoints; ++i)
        expected.push_back(5 * i);
    expected[3] = 100;
    expected[4] = 0;
    // This point was never edited, yet Apply writes the 12.3 that its edit shows, and the 12.34 is
    // gone from the device.
    expected[5] = 12.3;
    expected[6] = 30.2;
    expected[7] = 36.7;
    EXPECT_THAT(DeviceOutputs(), Pointwise(DoubleNear(1e-9), expected));
    EXPECT_EQ(Text(IDC_OUTPUT(3)), L"100");

    // Changes the device behind the page, so that the 17 can only come from the new read. Clearing
    // the records leaves out the writes of the Apply above.
    Device().Set(Param::CurveCstY_0 + 3, 17);
    Device().ClearRecords();
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_OUTPUT(3)), L"17");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(CustomCharacterizationPage, CalculatesTheLinkageCurveWhichApplyThenWrites)
{
    Show(ViewId::CustomCharacterization);
    // Set after the page has opened, so the 50 it shows after the calculation was read later.
    Device().Set(Param::position_percent_range, 50);
    EXPECT_FALSE(IsEnabled(IDC_CALCULATE));
    PrepareLinkage(L"4");
    ASSERT_TRUE(IsEnabled(IDC_CALCULATE));
    // Taking one tick away greys the button again, and the next click puts it back.
    Click(IDC_STEP(1));
    EXPECT_FALSE(IsEnabled(IDC_CALCULATE));
    Click(IDC_STEP(1));

    Press(IDC_CALCULATE);
    EXPECT_EQ(Text(IDC_LINKAGE_RESULT), L"OK");
    EXPECT_EQ(Text(IDC_POSITION), L"50");
    EXPECT_EQ(Text(IDC_OUTPUT(1)), L"5.1");
    EXPECT_EQ(Text(IDC_OUTPUT(10)), L"50");
    EXPECT_EQ(Text(IDC_OUTPUT(19)), L"94.9");
    // Calculating changes the page alone; the device waits for Apply.
    EXPECT_THAT(Device().Writes(), IsEmpty());
    // The worked curve for a parallel arm at 50 %, an arm of 4 and a stroke of 2, plotted as it was calculated.
    const std::pair<int, double> kWorked[] = {{1, 5.09}, {10, 49.99}, {19, 94.89}};
    // The plot is checked to 0.005 because the edits round: 49.99 is shown as 50, and 5.09 as 5.1.
    const auto plotted = [&] {
        const auto points = Points(IDC_CURVE_PLOT, L"Custom");
        for (const auto& [point, y] : kWorked)
            EXPECT_NEAR(points[point].y, y, 0.005) << point;
    };
    plotted();
    // Once calculated, the curve is the one that Reset goes back to: the typed 20 gives way to
    // 5.1, not to the 5 that the device holds.
    Type(IDC_OUTPUT(1), L"20");
    Press(IDC_RESET_CURVE);
    plotted();
    EXPECT_EQ(Text(IDC_OUTPUT(1)), L"5.1");

    Press(IDC_APPLY);
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 1), 5.1, 1e-9);
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 19), 94.9, 1e-9);
}

TEST_F(CustomCharacterizationPage, ALinkageErrorKeepsTheCurveAndGivesTheButtonsBack)
{
    Show(ViewId::CustomCharacterization);
    Device().Set(Param::position_percent_range, 50);
    // The stroke is changed in the device after the page has read it, so Retrieve is needed before
    // the calculation can use 1.8.
    Device().Set(Param::StrokeLength, 1.8);
    Press(IDC_RETRIEVE);
    // The arm has a least length and no greatest.
    const std::pair<const wchar_t*, const wchar_t*> kArms[] = {{L"0", L"0.01"}, {L"abc", L"abc"}, {L"2500", L"2500"}};
    // A length of 0 is raised to 0.01, a text without a number stays as typed, and 2500 is
    // accepted.
    for (const auto& [typed, shown] : kArms) {
        Type(IDC_ARM_LENGTH, typed);
        EXPECT_EQ(Text(IDC_ARM_LENGTH), shown) << typed;
    }
    // An arm of 1 with a stroke of 1.8 ends in a linkage error. The output of 12.3 shows that no
    // part of a calculated curve was taken, and the buttons must be usable for another try.
    PrepareLinkage(L"1");
    Press(IDC_CALCULATE);
    EXPECT_EQ(Text(IDC_LINKAGE_RESULT), TextOf(L"LINKAGE_ERROR6"));
    EXPECT_EQ(Text(IDC_OUTPUT(5)), L"12.3");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    EXPECT_TRUE(IsEnabled(IDC_CALCULATE));
}

TEST_F(CustomCharacterizationPage, NothingRunsBetweenTheTwoHalvesOfAWrite)
{
    Show(ViewId::CustomCharacterization);
    // Without this Calculate would be grey anyway, and its being grey during the write would prove
    // nothing.
    PrepareLinkage(L"4");
    Type(IDC_OUTPUT(2), L"20");
    // Click leaves the write under way, which is when the buttons must be grey. After Settle both
    // halves are there: 21 inputs and 21 outputs, 42 writes.
    Click(IDC_APPLY);
    EXPECT_FALSE(IsEnabled(IDC_CALCULATE));
    EXPECT_FALSE(IsEnabled(IDC_LOAD));
    Settle();
    EXPECT_THAT(Device().Writes(), SizeIs(2 * kPoints));
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 2), 20, 1e-9);
    EXPECT_TRUE(IsEnabled(IDC_CALCULATE));
}

// Both halves are asked for as the points are put: a read of the outputs before they have been written takes nothing
// of the curve, and the page shows what the positioner then holds.
TEST_F(CustomCharacterizationPage, AReadOfTheOutputsBeforeTheyAreWrittenTakesNothingOfTheCurve)
{
    Show(ViewId::CustomCharacterization);
    Type(IDC_OUTPUT(5), L"40");
    Click(IDC_APPLY);
    // A single tick and not Settle, so that the read is asked for before the page has gone through
    // the whole Apply.
    Tick();
    ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                            static_cast<long>(RequestType::ReadParameter), std::to_wstring(Param::CurveCstY_0)));
    AwaitDtm();
    Settle();
    // The device, the edit and the plot must agree on 40. A page that took the early read for the
    // result could show the old 12.34 instead.
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 5), 40, 1e-9);
    EXPECT_EQ(Text(IDC_OUTPUT(5)), L"40");
    EXPECT_DOUBLE_EQ(Points(IDC_CURVE_PLOT, L"Custom")[5].y, 40);
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

TEST_F(CustomCharacterizationPage, MakesAnEqualPercentageCurveAndKeepsItInAFile)
{
    AllowDialogs();
    Show(ViewId::CustomCharacterization);
    Press(IDC_EQUAL_PERCENTAGE);
    // The expected numbers agree with 100 * (30^(x / 100) - 1) / 30. At x = 50 that is 100 *
    // (5.4772 - 1) / 30 = 14.924, shown as 14.9.
    EXPECT_EQ(Text(IDC_OUTPUT(1)), L"0.6");
    EXPECT_EQ(Text(IDC_OUTPUT(10)), L"14.9");
    EXPECT_EQ(Text(IDC_OUTPUT(19)), L"81");
    EXPECT_NEAR(SpinValue(IDC_OUTPUT_SPIN(1)), 0.618, 0.0005);
    const auto curve = Shown(Output);
    // For the factor 30, as the plot and the file hold it.
    const auto equalPercentage = [](const widgets::CPointSeries& points) {
        const std::pair<int, double> kOutputs[] = {{1, 0.618}, {10, 14.924}, {19, 81.028}};
        for (const auto& [point, y] : kOutputs)
            EXPECT_NEAR(points[point].y, y, 0.0005) << point;
    };
    // Copies the drawn points into a series, so that one check serves both the plot and the saved
    // file.
    const auto plotted = [&] {
        widgets::CPointSeries points;
        for (const auto& point : Points(IDC_CURVE_PLOT, L"Custom"))
            points.Append({point.x, point.y});
        return points;
    };
    equalPercentage(plotted());

    const std::filesystem::path file = ChooseFile(L"line.curve");
    Press(IDC_SAVE);
    EXPECT_TRUE(std::filesystem::exists(file));
    // Reads the file back with a model of its own, not through the page. The file must hold the
    // unrounded outputs, 14.924 and not 14.9.
    widgets::CPlotModel saved;
    saved.AddChannel({.name = L"Custom"});
    saved.LoadData(file.wstring());
    equalPercentage(saved.GetChannel(L"Custom").GetPoints());
    // The extension is replaced in a copy of the path, so the file name itself stays as it was for
    // the steps below.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(file).replace_extension(L".StrCharprp")));
    EXPECT_THAT(ProposedFileName(), StartsWith(L"FV-101_" + TextOf(L"CONFIG_CUST_CHAR") + L"_"));

    // Unlike a calculated linkage curve, this one does not become what Reset goes back to: the
    // device's 12.3 returns. The page thus no longer shows the curve when the file is loaded.
    Press(IDC_RESET_CURVE);
    EXPECT_EQ(Text(IDC_OUTPUT(5)), L"12.3");

    // Without the settings beside it the curve comes all the same.
    std::filesystem::remove(std::filesystem::path(file).replace_extension(L".StrCharprp"));
    ChooseFile(L"line.curve");
    Press(IDC_LOAD);
    // The edits alone would also match a curve saved with one decimal; the check of the plot after
    // it shows that the whole values came back.
    EXPECT_EQ(Shown(Output), curve);
    equalPercentage(plotted());
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_THAT(Device().Writes(), IsEmpty());

    // Saving and loading wrote nothing, and Apply now writes the rounded 14.9.
    Press(IDC_APPLY);
    EXPECT_NEAR(Device().Get(Param::CurveCstY_0 + 10), 14.9, 1e-9);
}

TEST_F(CustomCharacterizationPage, KeepsWhatIsShownWhenAFileHoldsNoCurve)
{
    AllowDialogs();
    Show(ViewId::CustomCharacterization);
    const auto before = Shown(Output);

    std::ofstream(ChooseFile(L"broken.curve")) << "not a curve\n";
    // Saves a straight line from 0 to the given top, its inputs spread evenly from 0 to 100. It
    // divides by the number of points less one, so it needs at least two.
    const auto saveCurve = [&](const wchar_t* name, int points, double top) {
        widgets::CPlotModel plot;
        widgets::CPlotChannel& curve = plot.AddChannel({.name = L"Custom"});
        for (int i = 0; i < points; ++i)
            curve.AddPoint(100.0 * i / (points - 1), top * i / (points - 1));
        plot.SaveData(ChooseFile(name).wstring());
    };
    // Each of these breaks one rule: 22 points where the page has 21, and outputs that rise to
    // 120, above the limit of 100.
    saveCurve(L"long.curve", 22, 100);
    saveCurve(L"high.curve", kPoints, 120);
    for (int file = 0; file < 3; ++file) {
        // Leaves just the dialog of this load to be compared.
        Frame().ClearEvents();
        Press(IDC_LOAD);
        EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"FILEOPENERR"))) << file;
        EXPECT_EQ(Shown(Output), before);
        EXPECT_THAT(Points(IDC_CURVE_PLOT, L"Custom"), SizeIs(kPoints));
    }

    // Written the same way, a curve of the right shape is taken.
    saveCurve(L"good.curve", kPoints, 50);
    Press(IDC_LOAD);
    // Point 10 of 21 lies halfway, so a top of 50 gives 50 * 10 / 20 = 25.
    EXPECT_EQ(Text(IDC_OUTPUT(10)), L"25");
}

TEST_F(CustomCharacterizationPage, KeepsADraggedPointBetweenItsNeighbours)
{
    Show(ViewId::CustomCharacterization);
    const HWND plot = Item(IDC_CURVE_PLOT).Handle();
    const auto x = widgets::Inspect<widgets::PlotAxisState>(plot, 0).value();
    const auto y = widgets::Inspect<widgets::PlotAxisState>(plot, 1).value();
    // Turns a position on the 0 to 100 scales into a pixel by way of the axis ends, so it works
    // whichever way the vertical axis runs. The cast cuts off the fraction, which is why the
    // expected output is worked out again from the pixel.
    const auto pixel = [&](double px, double py) {
        return POINT{x.minimumAt.x + static_cast<LONG>((x.maximumAt.x - x.minimumAt.x) * px / 100),
                     y.minimumAt.y + static_cast<LONG>((y.maximumAt.y - y.minimumAt.y) * py / 100)};
    };
    const POINT to = pixel(40, 60);
    // Point 5 is pulled to 40, past its neighbour at 30, and stops there. The output has no such
    // bound and follows the mouse to about 60.
    Drag(IDC_CURVE_PLOT, Points(IDC_CURVE_PLOT, L"Custom")[5].at, to);
    EXPECT_EQ(Text(IDC_INPUT(5)), L"30");
    // The point stays where it was let go, between whole pixels; its edit shows it with one decimal.
    const double dropped = 100.0 * (to.y - y.minimumAt.y) / (y.maximumAt.y - y.minimumAt.y);
    const auto moved = Points(IDC_CURVE_PLOT, L"Custom")[5];
    EXPECT_EQ(moved.x, 30);
    EXPECT_NEAR(moved.y, dropped, 1e-9);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_OUTPUT_SPIN(5)), moved.y);
    // The edit rounds halves up: 59.87 becomes floor(599.2) / 10 = 59.9.
    EXPECT_NEAR(std::stod(Text(IDC_OUTPUT(5))), std::floor(dropped * 10 + 0.5) / 10, 1e-9);
}

class OfflineCustomCharacterizationPage : public CustomCharacterizationPage {
protected:
    OfflineCustomCharacterizationPage() : CustomCharacterizationPage({.online = false}) {}
};

// The 35 is 5 * 7 on the straight line, and the device holds the same number; the empty list of
// exchanges at the end is what shows that nothing was read. Files and typing work offline, while
// Apply and Retrieve stay grey.
TEST_F(OfflineCustomCharacterizationPage, StartsFromAStraightLineAndNeverTalksToTheDevice)
{
    ShowWithoutTicks(ViewId::CustomCharacterization);
    Tick(3);
    EXPECT_EQ(Text(IDC_OUTPUT(7)), L"35");
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_FALSE(IsEnabled(IDC_RETRIEVE));
    EXPECT_TRUE(IsEnabled(IDC_SAVE));
    EXPECT_TRUE(IsEnabled(IDC_LOAD));
    Type(IDC_OUTPUT(7), L"40");
    EXPECT_EQ(Points(IDC_CURVE_PLOT, L"Custom")[7].y, 40);
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

} // namespace

namespace {

// Types into the keyboard focus, so it runs alone.
using CustomCharacterizationSerial = CustomCharacterizationPage;

// The factor's own box keeps a text that holds no number, and the curve is not drawn from the number that it replaced.
TEST_F(CustomCharacterizationSerial, AFactorThatHoldsNoNumberDrawsNoCurve)
{
    Show(ViewId::CustomCharacterization);
    const std::wstring before = Text(IDC_OUTPUT(10));
    // The factor's control contains an edit box, and that box is what takes the focus and the
    // characters.
    const HWND box = test::FindDescendant(Item(IDC_FACTOR).Handle(), WC_EDITW);
    ASSERT_NE(box, nullptr);
    ::SetFocus(box);
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    // With the whole text selected, the first character replaces it. The characters are posted, so
    // the messages must be pumped before the click or the box would still hold the old number.
    for (const wchar_t character : std::wstring(L"abc"))
        ::PostMessageW(box, WM_CHAR, character, 1);
    testbed::PumpMessages();
    Click(IDC_EQUAL_PERCENTAGE);
    Settle();
    // The dialog quotes the text as typed and names the range. Afterwards the text is still in the
    // box, the curve is as before and the device has not been written.
    EXPECT_THAT(Dialogs(),
                ElementsAre(L"\"abc\" is not a number from 30 to 300, so nothing was written to the positioner."));
    EXPECT_EQ(win::CWindow(box).Text(), L"abc");
    EXPECT_EQ(Text(IDC_OUTPUT(10)), before);
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

} // namespace
