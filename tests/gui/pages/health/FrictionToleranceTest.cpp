/*
 * Drives the friction tolerance page through a simulated positioner and checks its limits, gauge,
 * histograms and training curve. Open stores four limits and a histogram in the device and shows
 * the page; the tests then type, drag, spin or click, and compare the shown texts, the gauge's
 * state and the device's writes. The edits build on one another within a test, so their order
 * matters. The tests on training skip Open where its training setting would hide what they look
 * for.
 */
#include "gui/pages/health/CHealth_Valve_ToleranceSettingIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::CHistograms;

// The view is reached from other pages only; it stands in no tree.
class FrictionTolerancePage : public Test, public test::CPageDriver {
protected:
    // With the default unit the page shows the stored numbers unchanged, so 135 reads "135".
    // Passing false for read shows the page without ticks, for tests that look at it before its
    // values have arrived.
    void Open(int forceUnit = 63, bool read = true)
    {
        Device().Set(Param::FRLowEndLimit, 5);
        Device().Set(Param::FRLowStartLimit, 15);
        Device().Set(Param::FRHighStartLimit, 90);
        Device().Set(Param::FRHighEndLimit, 135);
        Device().Set(Param::HartForceUnits, forceUnit);
        // The area scales the plot's horizontal axis: the middle of bin 1 is expected at 1.5 * 25
        // = 37.5.
        Device().Set(Param::ActuatorAreaIn2, 25);
        Device().Set(Param::TrainingConfig, 0x04);
        CHistograms& histograms = Device().Behaviour<CHistograms>();
        histograms.recording = false;
        // Four counts in all, one in bin 1 and three in bin 11, make shares of 25 % and 75 %,
        // which the plot test expects as heights.
        histograms.SetCurrent(CHistograms::kFriction, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        read ? Show(ViewId::FrictionTolerance) : ShowWithoutTicks(ViewId::FrictionTolerance);
    }

    // Runs from the lowest limit to the highest, as shown text, so rounding and number format are
    // compared too.
    std::vector<std::wstring> Limits() const
    {
        return {Text(IDC_LOW_ALARM), Text(IDC_LOW_WARNING), Text(IDC_HIGH_WARNING), Text(IDC_HIGH_ALARM)};
    }
    double GaugeTop() const
    {
        return widgets::Inspect<widgets::GaugeState>(Item(IDC_FRICTION_GAUGE).Handle())->maximum;
    }
};

TEST_F(FrictionTolerancePage, KeepsTheFourLimitsInOrderAndMakesRoomForThem)
{
    Open();
    EXPECT_THAT(Limits(), ElementsAre(L"5", L"15", L"90", L"135"));
    // The scale ends 5 % above the high alarm: 135 * 1.05 = 141.75.
    EXPECT_NEAR(GaugeTop(), 141.75, 1e-9);
    // The low alarm passes the other three, and each is pushed one unit above its lower neighbour.
    // The scale then ends at 203 * 1.1 = 223.3.
    Type(IDC_LOW_ALARM, L"200");
    EXPECT_THAT(Limits(), ElementsAre(L"200", L"201", L"202", L"203"));
    EXPECT_NEAR(GaugeTop(), 203 * 1.1, 1e-9);
    // Pushing works downwards as well: 201 becomes 49 and 200 becomes 48, while the high alarm at
    // 203 is already above and stays.
    Type(IDC_HIGH_WARNING, L"50");
    EXPECT_THAT(Limits(), ElementsAre(L"48", L"49", L"50", L"203"));
    // The entry is held at 0, and the low alarm cannot go a unit below that, so the two share the
    // value 0.
    Type(IDC_LOW_WARNING, L"-3");
    EXPECT_THAT(Limits(), ElementsAre(L"0", L"0", L"50", L"203"));

    Press(IDC_APPLY);
    // ElementsAre fixes the order of the writes as well as their values, and fails on an
    // additional one.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::FRHighEndLimit, 203), Wrote(Param::FRHighStartLimit, 50),
                                               Wrote(Param::FRLowEndLimit, 0), Wrote(Param::FRLowStartLimit, 0)));
}

TEST_F(FrictionTolerancePage, ALimitDraggedOrSpunOntoAnotherPushesIt)
{
    Open();
    DragPointer(IDC_FRICTION_GAUGE, 2, 10); // the high warning, down onto the low one
    const double highWarning = std::stod(Text(IDC_HIGH_WARNING));
    EXPECT_NEAR(highWarning, 10, 1);
    EXPECT_NEAR(std::stod(Text(IDC_LOW_WARNING)), highWarning - 1, 0.051);
    // The low warning lands near 9, still above the low alarm, so the push stops there.
    EXPECT_EQ(Text(IDC_LOW_ALARM), L"5");

    Type(IDC_LOW_WARNING, L"5");
    EXPECT_EQ(Text(IDC_LOW_ALARM), L"4"); // a unit below
    Type(IDC_LOW_ALARM, L"4.9");
    // Two steps of 0.1 lead from 4.9 over 5.0 to 5.1. The first meets the low warning at 5 and
    // pushes it to 6; the second finds it clear. A single jump to 5.1 would have given 6.1.
    Spin(IDC_LOW_ALARM_SPIN, 2);
    EXPECT_EQ(Text(IDC_LOW_ALARM), L"5.1");
    EXPECT_EQ(Text(IDC_LOW_WARNING), L"6"); // pushed when the spin reached it
}

TEST_F(FrictionTolerancePage, PresetsWaitForTheFrictionAndMakeRoomForTheirLimits)
{
    Device().Valve().properties.frictionLbf = 100;
    Open(68, false);
    EXPECT_FALSE(IsEnabled(IDC_TIGHT));
    Settle();
    Tick(2);
    // Drops what was recorded while the page opened, so that the check for no writes at the end
    // covers the two presets alone.
    Device().ClearRecords();
    Click(IDC_LOOSE);
    EXPECT_EQ(Text(IDC_FRICTION), L"444.8"); // 100 lbf are 444.82 N
    // The preset multiplies the friction of 444.82 N by 0.1, 0.45, 2.1 and 2.8, and the fields
    // show one decimal.
    EXPECT_THAT(Limits(), ElementsAre(L"44.5", L"200.2", L"934.1", L"1245.5"));
    EXPECT_GE(GaugeTop(), 1245.5);
    Click(IDC_NO_LIMITS);
    EXPECT_THAT(Limits(), ElementsAre(L"0", L"0", L"44482", L"44482"));
    EXPECT_EQ(Text(IDC_DESCRIPTION), TextOf(L"SETNOFRIC"));
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(FrictionTolerancePage, DrawsBothHistogramsAndResetsOnlyTheCurrentOne)
{
    Open();
    const auto current = Points(IDC_FRICTION_PLOT, L"Current");
    // Must stop the test on failure, since the points are indexed up to 14 below.
    ASSERT_THAT(current, SizeIs(23));
    EXPECT_EQ(std::pair(current[0].x, current[0].y), std::pair(0.0, 0.0));
    EXPECT_EQ(std::pair(current[2].x, current[2].y), std::pair(1.5 * 25, 25.0)); // bin 1
    // Bin 11 is two units wide, so it is drawn twice.
    EXPECT_EQ(std::pair(current[13].x, current[13].y), std::pair(12.5 * 25, 75.0));
    EXPECT_EQ(std::pair(current[14].x, current[14].y), std::pair(13.5 * 25, 75.0));
    EXPECT_THAT(Points(IDC_FRICTION_PLOT, L"Training"), SizeIs(23));

    Press(IDC_RESET_HISTOGRAM);
    EXPECT_THAT(Device().Behaviour<CHistograms>().Current(CHistograms::kFriction), Each(0));
    // An emptied histogram keeps its 23 points; the curve does not vanish.
    EXPECT_THAT(Points(IDC_FRICTION_PLOT, L"Current"), SizeIs(23));
    EXPECT_THAT(Points(IDC_FRICTION_PLOT, L"Training"), SizeIs(23));
    Tick(3);
    SavePicture(L"FrictionTolerance");
}

// Compares the device's values, not its writes, so an Apply that writes the same numbers back
// passes.
TEST_F(FrictionTolerancePage, AnApplyWithNothingEditedChangesNothing)
{
    Open();
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::FRLowEndLimit), 5);
    EXPECT_EQ(Device().Get(Param::FRHighEndLimit), 135);
}

} // namespace

namespace {

// Ticks before each reading, so entry n is the colour after tick n + 1 and neighbours show whether
// the pointer blinks.
std::vector<COLORREF> FrictionColours(test::CPageDriver& driver, int ticks)
{
    std::vector<COLORREF> colours;
    for (int tick = 0; tick < ticks; ++tick) {
        driver.Tick();
        colours.push_back(
            widgets::Inspect<widgets::GaugePointerState>(driver.Item(IDC_FRICTION_GAUGE).Handle(), 0)->colour);
    }
    return colours;
}

TEST_F(FrictionTolerancePage, AFrictionOnALimitBlinksInTheColourOfTheZoneWithin)
{
    // Set before the page opens, so that the first friction it reads already lies on the limit.
    Device().Valve().properties.frictionLbf = 5; // the low alarm
    Open();
    Tick(2);
    const auto colours = FrictionColours(*this, 4);
    EXPECT_THAT(colours, Each(AnyOf(Colour::kYellow, Colour::kGreen)));
    // Both colours are allowed above, so a steady pointer would pass that check; this one demands
    // a change from one tick to the next.
    EXPECT_NE(colours[0], colours[1]);
    Device().Valve().properties.frictionLbf = 50; // between the warnings
    Tick(2);
    EXPECT_THAT(FrictionColours(*this, 3), Each(Colour::kGreen));
}

} // namespace

namespace {

// The tree holds no entry for the view; taking the focus, it must not select one of its own.
TEST_F(FrictionTolerancePage, StaysShownWhenTheTreeTakesTheFocus)
{
    Open();
    HWND tree = nullptr;
    ::EnumChildWindows(
        Host().Control().Handle(),
        [](HWND window, LPARAM found) {
            wchar_t name[32] = {};
            ::GetClassNameW(window, name, 32);
            if (std::wstring_view(name) == WC_TREEVIEWW)
                *reinterpret_cast<HWND*>(found) = window;
            // The search goes on after a match, so the last tree view found is kept.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tree));
    ASSERT_NE(tree, nullptr);
    ::SendMessageW(tree, WM_SETFOCUS, 0, 0);
    Tick();
    EXPECT_EQ(CurrentView(), ViewId::FrictionTolerance);
}

} // namespace

namespace {

// False both when the plot has no such channel and when the channel is there but hidden.
bool IsTrainingShown(const test::CPageDriver& driver)
{
    const HWND plot = driver.Item(IDC_FRICTION_PLOT).Handle();
    const std::optional<int> training = widgets::FindPlotChannel(plot, L"Training");
    return training && widgets::Inspect<widgets::PlotChannelState>(plot, *training)->visible;
}

// The training curve and its legend entry wait for the news that the positioner has been trained.
TEST_F(FrictionTolerancePage, ShowsTheTrainingHistogramOnlyOnceTrained)
{
    // Open would mark the device as trained, so this test sets it up by itself.
    Device().Set(Param::TrainingConfig, 0x00);
    ShowWithoutTicks(ViewId::FrictionTolerance);
    EXPECT_FALSE(IsTrainingShown(*this));
    // The first check sees the page before it has ticked, the second once it has settled on an
    // untrained device; the curve must be hidden in both.
    Settle();
    EXPECT_FALSE(IsTrainingShown(*this));
    Leave();
    Device().Set(Param::TrainingConfig, 0x04);
    Show(ViewId::FrictionTolerance);
    EXPECT_TRUE(IsTrainingShown(*this));
}

class OfflineFrictionTolerancePage : public Test, public test::CPageDriver {
protected:
    // The base is built before the fixture's body runs, so offline has to be chosen here.
    OfflineFrictionTolerancePage() : CPageDriver({.online = false}) {}
};

TEST_F(OfflineFrictionTolerancePage, ShowsNoTrainingHistogram)
{
    Show(ViewId::FrictionTolerance);
    EXPECT_FALSE(IsTrainingShown(*this));
}

} // namespace
