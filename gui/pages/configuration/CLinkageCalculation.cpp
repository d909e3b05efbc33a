#include "gui/pages/configuration/CLinkageCalculation.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415926;
constexpr double kMaximumRatio = 1.73; ///< of stroke to arm
constexpr double kShortRatio = 0.35;
constexpr double kReachAngle = 60;
constexpr double kSearchStep = 0.01;
/// The reach check ends the search near 60 degrees; this only keeps odd inputs from running on.
constexpr double kSearchLimit = 90;

double SinDegrees(double degrees)
{
    return std::sin(CLinkageCalculation::ToRadians(degrees));
}

} // namespace

double CLinkageCalculation::ToRadians(double degrees)
{
    return degrees * kPi / 180;
}

double CLinkageCalculation::ToDegrees(double radians)
{
    return radians * 180 / kPi;
}

CLinkageCalculation::Result CLinkageCalculation::Calculate(double parallelPercent, double armLength,
                                                           double strokeLength)
{
    // At 100 % the arm would be parallel at the end of the stroke, which leaves no swing to share out.
    if (!(armLength > 0 && strokeLength > 0 && parallelPercent >= 0 && parallelPercent < 100))
        return {LinkageStatus::ImpossibleInputs};
    const double ratio = strokeLength / armLength;
    if (ratio >= kMaximumRatio)
        return {LinkageStatus::StrokeTooLong};

    const double x = 0.01 * parallelPercent;
    const bool below = parallelPercent < 50;
    const double t = below ? (x * kReachAngle) / (1 - x) : (1 - x) * (kReachAngle / x);
    if (armLength * (SinDegrees(t) + SinDegrees(kReachAngle)) <= strokeLength)
        return {below ? LinkageStatus::OutOfReachBelow : LinkageStatus::OutOfReachAbove};

    // The angle at 100 %: a grid of summed steps, as the setup tools walk it.
    const auto shortfall = [&](double a) {
        return armLength * (SinDegrees(x * a / (1 - x)) + SinDegrees(a)) - strokeLength;
    };
    double a = 0;
    while (shortfall(a) < 0) {
        a += kSearchStep;
        if (a > kSearchLimit)
            return {LinkageStatus::ImpossibleInputs};
    }
    const double b = 0 - x * a / (1 - x);
    const double offset = armLength * SinDegrees(b);

    Curve outputs{};
    for (int i = 1; i < kPoints - 1; ++i) {
        const double k = 5.0 * i;
        const double theta = ToDegrees(std::asin((k * 0.01 * strokeLength + offset) / armLength));
        outputs[i] = (theta - b) / (a - b) * 100;
        // A curve that the valve could not follow must never reach the device.
        if (!std::isfinite(outputs[i]) || outputs[i] < 0 || outputs[i] > 100)
            return {LinkageStatus::ImpossibleInputs};
    }
    outputs[kPoints - 1] = 100;
    return {ratio <= kShortRatio ? LinkageStatus::ShortStroke : LinkageStatus::Ok, outputs, a, b};
}

const wchar_t* TextKeyOf(LinkageStatus status)
{
    switch (status) {
    case LinkageStatus::Ok: return L"";
    case LinkageStatus::ShortStroke: return L"LINKAGE_ERROR3";
    case LinkageStatus::StrokeTooLong: return L"LINKAGE_ERROR6";
    case LinkageStatus::OutOfReachBelow: return L"LINKAGE_ERROR1";
    case LinkageStatus::OutOfReachAbove: return L"LINKAGE_ERROR2";
    case LinkageStatus::ImpossibleInputs: break;
    }
    return L"LINKAGE_ERROR_INPUT";
}
