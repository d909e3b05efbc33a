/*
 * Checks the calculation that turns a linkage's parallel position, arm length and stroke into a
 * status, two end angles and a curve from 0 to 100. It is called directly, without a page or a
 * device. Usable geometries are compared with worked figures, refused ones must come without a
 * curve, and the remaining tests pin the limits, the angle search and the value of pi.
 */
#include "gui/pages/configuration/CLinkageCalculation.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace testing;

// The parallel position divides the angle swept, not the stroke. For 30, 4 and 2 the arm turns
// from -8.734 to 20.38 degrees, 29.11 in all, of which 30 % lie below zero; 4 * (sin 20.38 + sin
// 8.734) gives the stroke of 2.
struct Geometry {
    double parallel, arm, stroke;
    LinkageStatus status;
    double a, b, y1, y10, y19;
};

TEST(LinkageCalculation, GivesTheWorkedCurves)
{
    constexpr Geometry kCases[] = {
        {50, 4, 2, LinkageStatus::Ok, 14.48, -14.48, 5.09, 49.99, 94.89},
        {30, 4, 2, LinkageStatus::Ok, 20.38, -8.734, 4.97, 49.35, 94.76},
        {70, 4, 2, LinkageStatus::Ok, 8.74, -20.39, 5.22, 50.60, 94.95},
        {50, 4, 1, LinkageStatus::ShortStroke, 7.19, -7.19, 5.02, 49.94, 94.86},
    };
    for (const Geometry& g : kCases) {
        SCOPED_TRACE(g.parallel);
        SCOPED_TRACE(g.stroke);
        const auto result = CLinkageCalculation::Calculate(g.parallel, g.arm, g.stroke);
        EXPECT_EQ(result.status, g.status);
        // A short stroke is a warning and still has a curve, so this holds for every case here and
        // guards the dereference below.
        ASSERT_TRUE(result.outputs);
        const auto& y = *result.outputs;
        EXPECT_NEAR(result.angleAt100, g.a, 0.005);
        EXPECT_NEAR(result.angleAt0, g.b, 0.005);
        EXPECT_NEAR(y[1], g.y1, 0.005);
        EXPECT_NEAR(y[10], g.y10, 0.005);
        EXPECT_NEAR(y[19], g.y19, 0.005);
        EXPECT_EQ(y.front(), 0);
        EXPECT_EQ(y.back(), 100);
        EXPECT_TRUE(std::ranges::is_sorted(y));
    }
}

// A refusal carries its reason in the status and no curve. NAN has a case of its own because every
// ordered comparison with it is false, so a plain test against a bound would let it through.
TEST(LinkageCalculation, RefusesGeometriesThatTheArmCannotFollow)
{
    const struct {
        double parallel, arm, stroke;
        LinkageStatus status;
    } kCases[] = {
        {50, 1, 1.8, LinkageStatus::StrokeTooLong},
        {50, 1, 1.73, LinkageStatus::StrokeTooLong}, // the limit itself
        {2, 1, 1, LinkageStatus::OutOfReachBelow},
        {60, 1, 1.6, LinkageStatus::OutOfReachAbove},
        {98, 1, 1, LinkageStatus::OutOfReachAbove},
        // Each of these would divide by zero or give a curve beyond 100 %.
        {50, 4, 0, LinkageStatus::ImpossibleInputs},
        {50, 0, 2, LinkageStatus::ImpossibleInputs},
        {100, 4, 2, LinkageStatus::ImpossibleInputs},
        {-5, 4, 2, LinkageStatus::ImpossibleInputs},
        {NAN, 4, 2, LinkageStatus::ImpossibleInputs},
    };
    for (const auto& c : kCases) {
        const auto result = CLinkageCalculation::Calculate(c.parallel, c.arm, c.stroke);
        EXPECT_EQ(result.status, c.status) << c.parallel << " " << c.arm << " " << c.stroke;
        EXPECT_FALSE(result.outputs);
    }
}

TEST(LinkageCalculation, WarnsOfAShortStrokeAtItsLimitAndStartsFlatWhenParallelAtZero)
{
    // With an arm of 4 the warning still covers 1.4, which is 35 % of the arm, and ends before
    // 1.41.
    EXPECT_EQ(CLinkageCalculation::Calculate(50, 4, 1.4).status, LinkageStatus::ShortStroke);
    EXPECT_EQ(CLinkageCalculation::Calculate(50, 4, 1.41).status, LinkageStatus::Ok);

    const auto atZero = CLinkageCalculation::Calculate(0, 4, 2);
    ASSERT_TRUE(atZero.outputs);
    EXPECT_EQ(atZero.angleAt0, 0);
    const double a = atZero.angleAt100;
    // The angle is the first in steps of 0.01 degree that covers the stroke: about 30 degrees
    // here, as sin 30 is 2 / 4. One step less must fall short.
    EXPECT_GE(4 * std::sin(CLinkageCalculation::ToRadians(a)), 2);
    EXPECT_LT(4 * std::sin(CLinkageCalculation::ToRadians(a - 0.01)), 2);
    // Output 10 belongs to half the stroke: asin(0.25) is 14.48 degrees, about 48 % of the full
    // angle.
    EXPECT_NEAR((*atZero.outputs)[10], CLinkageCalculation::ToDegrees(std::asin(0.5 * 2 / 4)) / a * 100, 1e-9);
}

TEST(LinkageCalculation, ConvertsDegreesWithTheSetupToolsPi)
{
    // The factor is 3.1415926 / 180. The library's full pi would differ from the ninth decimal on
    // and fail this comparison.
    EXPECT_DOUBLE_EQ(CLinkageCalculation::ToRadians(1), 0.017453292222222222);
    EXPECT_DOUBLE_EQ(CLinkageCalculation::ToDegrees(1), 57.295780490442965);
}

} // namespace
