/*
 * Checks the page that sets the tolerable position deviation and plots how often deviations
 * occurred. Open puts the band, the time frame and known histogram counts into the simulated
 * device before it shows the page, so the tests can predict the scale, the pointers and the curve.
 * Typing, dragging and spinning act on the page's entries, and the device's records are examined
 * after Apply or a reset. The last two tests skip Open, because they compare the page's layout
 * with its picture.
 */
#include "gui/pages/health/CHealth_Ctrl_DevIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::CHistograms;

class PositionDeviationPage : public Test, public test::CPageDriver {
protected:
    void Open(double band, double timeFrame)
    {
        Device().Set(Param::POSA_Toll_Err_Band, band);
        Device().Set(Param::POSA_Dev_Time_Frm, timeFrame);
        CHistograms& histograms = Device().Behaviour<CHistograms>();
        // Recording is off while the counts are set: the percentages expected of the curve rest on
        // exactly 5 + 15 = 20 samples.
        histograms.recording = false;
        histograms.SetCurrent(CHistograms::kDeviationBelow, {5});
        histograms.SetCurrent(CHistograms::kDeviationAround, {0, 0, 0, 0, 0, 15});
        histograms.SetCurrent(CHistograms::kPosition, {7});
        Show(ViewId::PositionDeviation);
    }

    std::pair<double, double> Scale() const
    {
        const auto scale = widgets::Inspect<widgets::GaugeState>(Item(IDC_DEVIATION_GAUGE).Handle()).value();
        return {scale.minimum, scale.maximum};
    }
    double Pointer(int index) const
    {
        return widgets::Inspect<widgets::GaugePointerState>(Item(IDC_DEVIATION_GAUGE).Handle(), index)->position;
    }
};

TEST_F(PositionDeviationPage, TheScaleMakesRoomForTheBandAndThePointersMirrorIt)
{
    Open(20, 10);
    // The scale reaches a tenth beyond the band: 20 × 1.1 = 22.
    EXPECT_EQ(Scale(), std::pair(-22.0, 22.0));
    EXPECT_EQ(std::pair(Pointer(1), Pointer(2)), std::pair(20.0, -20.0));

    Type(IDC_BAND, L"120");
    EXPECT_EQ(Text(IDC_BAND), L"100");
    // A tenth more than 100 would be 110, but the scale ends at 100.
    EXPECT_EQ(Scale(), std::pair(-100.0, 100.0));
    // A band is a magnitude: a negative one is none.
    Type(IDC_BAND, L"-5");
    EXPECT_EQ(Text(IDC_BAND), L"0");
    // With a band of 0 the scale keeps a width, from -1 to 1, instead of collapsing to a point.
    EXPECT_EQ(Scale(), std::pair(-1.0, 1.0));

    Type(IDC_BAND, L"40");
    DragPointer(IDC_DEVIATION_GAUGE, 2, -30);
    // A drag lands on a pixel, so the value is known only to within 1; the later check of the
    // writes therefore reads the band back from its entry.
    EXPECT_NEAR(std::stod(Text(IDC_BAND)), 30, 1);
    EXPECT_EQ(Pointer(1), -Pointer(2));
    Spin(IDC_BAND_SPIN, 1);
    // The scale is still that of the typed 40 (40 × 1.1 = 44). A band near 30 would call for about
    // 33, so neither the drag nor the spin has narrowed it.
    EXPECT_EQ(Scale(), std::pair(-44.0, 44.0));

    // The time frame is held between 0 and 60 and shown with one decimal. The last value, 12.3, is
    // the one that Apply writes below.
    for (const auto& [typed, shown] : {std::pair{L"75", L"60"}, {L"-5", L"0"}, {L"12.34", L"12.3"}}) {
        Type(IDC_TIME_FRAME, typed);
        EXPECT_EQ(Text(IDC_TIME_FRAME), shown);
    }
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::POSA_Toll_Err_Band, std::stod(Text(IDC_BAND))),
                                               Wrote(Param::POSA_Dev_Time_Frm, 12.3)));
}

TEST_F(PositionDeviationPage, JoinsThreeHistogramsIntoOneCurveAndClearsThemAll)
{
    Open(5, 10);
    const auto points = Points(IDC_DEVIATION_PLOT, L"Current");
    ASSERT_THAT(points, SizeIs(32));
    EXPECT_EQ(std::pair(points[0].x, points[0].y), std::pair(-100.0, 0.0));
    // 5 of the 20 samples are 25 %. The 7 in the position histogram must not count, or the share
    // would be smaller.
    EXPECT_EQ(std::pair(points[1].x, points[1].y), std::pair(-97.5, 25.0));
    EXPECT_EQ(std::pair(points[16].x, points[16].y), std::pair(0.0, 75.0));
    EXPECT_EQ(points[31].x, 97.5);

    Press(IDC_RESET_HISTOGRAMS);
    for (int number : {CHistograms::kDeviationBelow, CHistograms::kDeviationAround, CHistograms::kDeviationAbove})
        EXPECT_THAT(Device().Behaviour<CHistograms>().Current(number), Each(0));
    // The position histogram is not part of this curve, so its count must survive the reset.
    EXPECT_EQ(Device().Behaviour<CHistograms>().Current(CHistograms::kPosition)[0], 7);
    // With no samples left the curve keeps its 32 points.
    EXPECT_THAT(Points(IDC_DEVIATION_PLOT, L"Current"), SizeIs(32));
    Tick(3);
    SavePicture(L"PositionDeviation");
}

TEST_F(PositionDeviationPage, AnApplyWithNothingEditedChangesNothing)
{
    Open(5, 90);
    // The entry shows 90 cut to the upper limit of 60, yet the Apply below must leave the device's
    // 90 alone, as the user edited nothing.
    EXPECT_EQ(Text(IDC_TIME_FRAME), L"60");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().Get(Param::POSA_Toll_Err_Band), 5);
    EXPECT_EQ(Device().Get(Param::POSA_Dev_Time_Frm), 90);
}

// The brace spans the band between the picture's two grey bands, within which a deviation raises no alert.
TEST_F(PositionDeviationPage, TheBraceSpansTheTolerableBandOfThePicture)
{
    Show(ViewId::PositionDeviation);
    test::ExpectBraceBetweenBands(Page().Handle(), IDC_BRACE, IDC_ILLUSTRATION);
}

// The arrow above the picture points at the trace's brief excursion into the upper band, the one below it at its stay
// in the lower band.
TEST_F(PositionDeviationPage, TheArrowsPointAtTheExcursionAndTheStayBeyondTheBand)
{
    Show(ViewId::PositionDeviation);
    test::ExpectArrowAtTraceInBand(Page().Handle(), IDC_ARROW_EXCURSION, IDC_ILLUSTRATION, test::Band::Upper);
    test::ExpectArrowAtTraceInBand(Page().Handle(), IDC_ARROW_ALERT, IDC_ILLUSTRATION, test::Band::Lower);
}

} // namespace
