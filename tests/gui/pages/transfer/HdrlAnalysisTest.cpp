#include "gui/pages/transfer/CHdrlAnalysis.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using widgets::DataPoint;

/// The readings of a run in which each step's position is the command plus what the function gives.
std::vector<double> Readings(const std::function<double(int step)>& error)
{
    std::vector<double> readings;
    for (int k = 0; k < hdrl::kSteps; ++k)
        readings.push_back(hdrl::kProfile[static_cast<std::size_t>(k)] + error(k));
    return readings;
}

bool Falling(int step)
{
    return (step > 6 && step < 12) || (step > 18 && step < 24);
}

struct FigureCase {
    const char* name;
    std::function<double(int)> error;
    HdrlFigure hysteresis;
    HdrlFigure repeatability;
};

const FigureCase kFigureCases[] = {
    {"position equals command", [](int) { return 0.0; }, {0, 0}, {0, 0}},
    {"constant offset", [](int) { return 1.0; }, {0, 0}, {0, 0}},
    {"falling half a percent higher", [](int k) { return Falling(k) ? 0.5 : 0.0; }, {0.5, 0.5}, {0, 0}},
    // Step 11 is 10 % falling: only that level differs, in the first cycle.
    {"one level differs", [](int k) { return k == 11 ? 0.5 : 0.0; }, {0.1, 0.5}, {0.5 / 13, 0.5}},
    // Each reading of the second cycle lies 0.2 above the one twelve steps before; step 12 takes part twice.
    {"second cycle higher", [](int k) { return 0.2 * (k / 12); }, {0, 0}, {0.2, 0.2}},
};

TEST(HdrlAnalysis, FiguresFromTheReadings)
{
    for (const FigureCase& c : kFigureCases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> readings = Readings(c.error);
        const HdrlFigure hysteresis = CHdrlAnalysis::HysteresisDeadband(readings);
        const HdrlFigure repeatability = CHdrlAnalysis::Repeatability(readings);
        EXPECT_NEAR(hysteresis.average, c.hysteresis.average, 1e-12);
        EXPECT_NEAR(hysteresis.maximum, c.hysteresis.maximum, 1e-12);
        EXPECT_NEAR(repeatability.average, c.repeatability.average, 1e-12);
        EXPECT_NEAR(repeatability.maximum, c.repeatability.maximum, 1e-12);
    }
}

TEST(HdrlAnalysis, OnlyThePassesBetweenTheEndsHaveAPass)
{
    std::vector<std::optional<int>> passes;
    for (int k = 0; k < hdrl::kSteps; ++k)
        passes.push_back(CHdrlAnalysis::PassOf(k));
    const std::optional<int> none;
    EXPECT_THAT(passes,
                ElementsAre(none, 0, 0, 0, 0, 0, none, 1, 1, 1, 1, 1, none, 2, 2, 2, 2, 2, none, 3, 3, 3, 3, 3, none));
}

std::vector<DataPoint> Pass(bool rising, const std::array<double, 5>& errors)
{
    std::vector<DataPoint> points;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t level = rising ? i : 4 - i;
        points.push_back({hdrl::kLevels[level], errors[level]});
    }
    return points;
}

TEST(HdrlAnalysis, AveragesTheFourPassesAtEachLevel)
{
    // Errors by level, 10 to 90 %.
    const auto average = CHdrlAnalysis::AverageError({Pass(true, {1, 2, 3, 4, 5}), Pass(false, {-1, -2, -3, -4, -5}),
                                                      Pass(true, {2, 2, 2, 2, 2}), Pass(false, {0, 0, 1, 0, 0})});
    ASSERT_TRUE(average);
    EXPECT_THAT(*average, ElementsAre(DataPoint{10, 0.5}, DataPoint{30, 0.5}, DataPoint{50, 0.75}, DataPoint{70, 0.5},
                                      DataPoint{90, 0.5}));
}

TEST(HdrlAnalysis, AStoppedRunHasNoAverageError)
{
    std::vector<DataPoint> short_ = Pass(false, {0, 0, 0, 0, 0});
    short_.pop_back();
    EXPECT_FALSE(CHdrlAnalysis::AverageError(
        {Pass(true, {0, 0, 0, 0, 0}), Pass(false, {0, 0, 0, 0, 0}), Pass(true, {0, 0, 0, 0, 0}), short_}));
}

std::vector<DataPoint> AtLevels(const std::array<double, 5>& y)
{
    std::vector<DataPoint> points;
    for (std::size_t i = 0; i < 5; ++i)
        points.push_back({hdrl::kLevels[i], y[i]});
    return points;
}

TEST(HdrlAnalysis, FitsTheLineAndMeasuresTheLargestDistanceFromIt)
{
    // A straight line is its own fit.
    const auto exact = CHdrlAnalysis::FitLine(AtLevels({-0.9, -0.7, -0.5, -0.3, -0.1}));
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->slope, 0.01, 1e-12);
    EXPECT_NEAR(exact->intercept, -1, 1e-12);

    // A bump at 50 %: the line is flat at the mean 0.2, which the bump exceeds by 0.8.
    const auto bump = AtLevels({0, 0, 1, 0, 0});
    const auto line = CHdrlAnalysis::FitLine(bump);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->slope, 0, 1e-12);
    EXPECT_NEAR(line->intercept, 0.2, 1e-12);
    EXPECT_NEAR(CHdrlAnalysis::LinearityError(bump, CHdrlAnalysis::LinePoints(*line)).value(), 0.8, 1e-12);

    // The distance counts whichever side it lies on.
    EXPECT_NEAR(CHdrlAnalysis::LinearityError(AtLevels({0.1, -0.7, 0.2, 0, 0}), AtLevels({0, 0, 0, 0, 0})).value(), 0.7,
                1e-12);
}

TEST(HdrlAnalysis, NoLineThroughTooFewLevels)
{
    EXPECT_FALSE(CHdrlAnalysis::FitLine({}));
    EXPECT_FALSE(CHdrlAnalysis::FitLine(std::vector<DataPoint>{{50, 1}, {50, 2}}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CHdrlAnalysis::FitLine(AtLevels({0, nan, 0, 0, 0})));
    // A line with fewer points than the curve gives no distance rather than reading beyond it.
    EXPECT_FALSE(CHdrlAnalysis::LinearityError(AtLevels({0, 0, 0, 0, 0}), std::vector<DataPoint>{{10, 0}}));
}

TEST(HdrlAnalysis, TakesTheReadingsOfACompleteRunFromTheCurves)
{
    widgets::CPlotModel plot;
    plot.AddChannel({.name = hdrl::kPosition});
    plot.AddChannel({.name = hdrl::kCommand});
    for (int k = 0; k < hdrl::kSteps; ++k) {
        const int repeats = k == 0 ? 1 : 2;
        for (int r = 0; r < repeats; ++r) {
            // The first point of a step repeats the previous reading.
            const double reading = 100.0 + (r + 1 == repeats ? k : k - 1);
            plot.GetChannel(hdrl::kPosition).AddPoint(k, reading);
            plot.GetChannel(hdrl::kCommand).AddPoint(k, 0);
        }
    }
    EXPECT_TRUE(CHdrlAnalysis::IsWellFormed(plot));
    const auto readings = CHdrlAnalysis::Readings(plot);
    ASSERT_TRUE(readings);
    ASSERT_EQ(readings->size(), 25u);
    EXPECT_EQ(readings->at(0), 100);
    EXPECT_EQ(readings->at(24), 124);

    // One point less is a run that was stopped.
    plot.GetChannel(hdrl::kCommand).SetPoints({});
    EXPECT_FALSE(CHdrlAnalysis::Readings(plot));
    EXPECT_FALSE(CHdrlAnalysis::IsWellFormed(plot));
}

} // namespace
