#include "gui/pages/health/CHealth_Ctrl_TravelIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::CHistograms;

class TravelAlertsPage : public Test, public test::CPageDriver {
protected:
    void Open(double low, double high)
    {
        Device().Set(Param::POSA_Trvl_Low_Alert, low);
        Device().Set(Param::POSA_Trvl_High_Alert, high);
        Device().Behaviour<CHistograms>().recording = false;
        Device().Behaviour<CHistograms>().SetCurrent(CHistograms::kPosition, {1, 1, 2});
        Show(ViewId::TravelAlerts);
    }

    std::pair<std::wstring, std::wstring> Setpoints() const
    {
        return {Text(IDC_LOW_SETPOINT), Text(IDC_HIGH_SETPOINT)};
    }

    std::vector<std::pair<double, double>> Curve() const
    {
        std::vector<std::pair<double, double>> curve;
        for (const auto& point : Points(IDC_POSITION_PLOT, L"Current"))
            curve.emplace_back(point.x, point.y);
        return curve;
    }
};

using Shown = std::pair<std::wstring, std::wstring>;

TEST_F(TravelAlertsPage, KeepsTheLowSetpointBelowTheHighOneAndBothOnTheScale)
{
    Open(20, 80);
    Type(IDC_LOW_SETPOINT, L"120");
    EXPECT_EQ(Setpoints(), Shown(L"110", L"110"));
    Type(IDC_HIGH_SETPOINT, L"-20");
    EXPECT_EQ(Setpoints(), Shown(L"-10", L"-10"));
    Type(IDC_HIGH_SETPOINT, L"50");
    Type(IDC_LOW_SETPOINT, L"five");
    EXPECT_EQ(Setpoints(), Shown(L"five", L"50")) << "no number, which stays as typed";
    Type(IDC_LOW_SETPOINT, L"0");
    EXPECT_EQ(Setpoints(), Shown(L"0", L"50"));
    Type(IDC_HIGH_SETPOINT, L"0");
    EXPECT_EQ(Setpoints(), Shown(L"-0.1", L"0"));

    // Spun onto the high set-point, the low one pushes it a tenth above; dragged down onto the low one, the high one
    // pushes it a hundredth below.
    Type(IDC_HIGH_SETPOINT, L"41");
    Type(IDC_LOW_SETPOINT, L"40");
    Spin(IDC_LOW_SETPOINT_SPIN, 1);
    EXPECT_EQ(Setpoints(), Shown(L"41", L"41.1"));
    DragPointer(IDC_POSITION_GAUGE, 2, 30);
    const double high = std::stod(Text(IDC_HIGH_SETPOINT));
    EXPECT_NEAR(high, 30, 1);
    EXPECT_NEAR(std::stod(Text(IDC_LOW_SETPOINT)), high - 0.01, 0.006);

    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::POSA_Trvl_High_Alert, high), Wrote(Param::POSA_Trvl_Low_Alert, high - 0.01)));
}

TEST_F(TravelAlertsPage, DrawsTheShareOfEachBinAndClearsOnlyThePositionHistogram)
{
    Open(-5, 105);
    EXPECT_THAT(Curve(),
                ElementsAre(Pair(0, 0), Pair(1, 25), Pair(6, 25), Pair(15, 50), Pair(25, 0), Pair(35, 0), Pair(45, 0),
                            Pair(55, 0), Pair(65, 0), Pair(75, 0), Pair(85, 0), Pair(91, 0), Pair(96, 0)));
    // Each bin a bar that reaches halfway to the next one: a quarter up the bin of 50 %, two fifths of the way to the
    // next point lies in the bar, three fifths of the way lies beyond it. A line would run above both.
    const auto points = Points(IDC_POSITION_PLOT, L"Current");
    const POINT full = points[3].at;
    const POINT empty = points[4].at;
    const auto bluish = [&](double share) {
        const COLORREF pixel =
            test::PixelOf(Item(IDC_POSITION_PLOT).Handle(),
                          {full.x + static_cast<LONG>(share * (empty.x - full.x)), empty.y - (empty.y - full.y) / 4});
        return GetBValue(pixel) > GetRValue(pixel) + 60;
    };
    EXPECT_TRUE(bluish(0.4));
    EXPECT_FALSE(bluish(0.6));

    Device().Behaviour<CHistograms>().SetCurrent(CHistograms::kDeviationAround, {4});
    Press(IDC_RESET_HISTOGRAM);
    EXPECT_THAT(Device().Behaviour<CHistograms>().Current(CHistograms::kPosition), Each(0));
    EXPECT_EQ(Device().Behaviour<CHistograms>().Current(CHistograms::kDeviationAround)[0], 4);
    EXPECT_THAT(Curve(), SizeIs(13));
    EXPECT_THAT(Curve(), Each(Field(&std::pair<double, double>::second, 0)));
    Tick(3);
    SavePicture(L"TravelAlerts");
}

TEST_F(TravelAlertsPage, AnApplyWithNothingEditedChangesNothing)
{
    Open(-15, 120);
    EXPECT_EQ(Setpoints(), Shown(L"-10", L"120"));
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::POSA_Trvl_Low_Alert), -15);
    EXPECT_EQ(Device().Get(Param::POSA_Trvl_High_Alert), 120);
}

TEST_F(TravelAlertsPage, ThePositionBlinksOnlyBeyondTheSetpoints)
{
    Open(20, 80);
    Tick(2);
    const auto colours = [this] {
        std::vector<COLORREF> seen;
        for (int tick = 0; tick < 4; ++tick) {
            Tick();
            seen.push_back(widgets::Inspect<widgets::GaugePointerState>(Item(IDC_POSITION_GAUGE).Handle(), 0)->colour);
        }
        return seen;
    };
    EXPECT_THAT(colours(), Each(Colour::kGreen)); // the valve rests at 50 %
    Device().OverrideTarget(90);
    TickUntil([this] { return std::stod(Text(IDC_POSITION)) > 85; });
    const auto beyond = colours();
    EXPECT_THAT(beyond, Each(AnyOf(Colour::kGreen, Colour::kYellow)));
    EXPECT_NE(beyond[0], beyond[1]);
    EXPECT_NE(beyond[1], beyond[2]);
}

// The brace spans the range between the picture's two grey bands, within which the position raises no alert.
TEST_F(TravelAlertsPage, TheBraceSpansTheRangeWithoutAlertsOfThePicture)
{
    Show(ViewId::TravelAlerts);
    test::ExpectBraceBetweenBands(Page().Handle(), IDC_BRACE, IDC_ILLUSTRATION);
}

// The arrow above the picture points down at where the position runs into the upper band, the one below it up at
// where it runs into the lower band.
TEST_F(TravelAlertsPage, TheArrowsPointWhereThePositionRunsIntoTheBands)
{
    Show(ViewId::TravelAlerts);
    test::ExpectArrowAtTraceInBand(Page().Handle(), IDC_ARROW_ABOVE, IDC_ILLUSTRATION, test::Band::Upper);
    test::ExpectArrowAtTraceInBand(Page().Handle(), IDC_ARROW_BELOW, IDC_ILLUSTRATION, test::Band::Lower);
}

} // namespace
