// The arithmetic of the HDRL test: the command profile, and hysteresis and dead band, repeatability and linearity from
// the positions that a run read. Both HDRL pages use it; it knows no window.
#pragma once

#include "platform/widgets/plot/CPlotModel.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace hdrl {

/// Two full cycles, 0 to 100 % and back, in percent. Step 12 ends the first cycle and begins the second.
inline constexpr std::array<double, 25> kProfile{0,  10, 30, 50, 70, 90,  100, 90, 70, 50, 30, 10, 0,
                                                 10, 30, 50, 70, 90, 100, 90,  70, 50, 30, 10, 0};
inline constexpr int kSteps = static_cast<int>(kProfile.size());
inline constexpr int kCycleSteps = 12;
/// The position and command curves hold one point for step 0 and two, drawn as a step, for each later one.
inline constexpr int kCurvePoints = 2 * kSteps - 1;
/// The command levels at which each pass leaves an error point.
inline constexpr std::array<double, 5> kLevels{10, 30, 50, 70, 90};
inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

// The channels of a run, as the test's files name them.
inline constexpr wchar_t kPosition[] = L"Position";
inline constexpr wchar_t kCommand[] = L"Command";
inline constexpr std::array<const wchar_t*, 4> kPasses{L"1stCycle-Incr", L"1stCycle-Decr", L"2ndCycle-Incr",
                                                       L"2ndCycle-Decr"};
inline constexpr wchar_t kAverageError[] = L"AverageError";
inline constexpr wchar_t kLeastSquareLine[] = L"LeastSquareLine";
inline constexpr wchar_t kSettings[] = L"TestSettings";
inline constexpr wchar_t kTag[] = L"TagName";

} // namespace hdrl

/// An average and a maximum, in % of travel.
struct HdrlFigure {
    double average = 0;
    double maximum = 0;
};

class CHdrlAnalysis {
public:
    struct Line {
        double slope = 0;
        double intercept = 0;
        double At(double x) const { return slope * x + intercept; }
    };

    /// The pass (index into hdrl::kPasses) whose channel takes the error of the step; nothing for the steps at 0 and
    /// 100 %.
    static std::optional<int> PassOf(int step);

    /// From the readings of the 25 steps: each level of the first cycle reached rising against falling.
    static HdrlFigure HysteresisDeadband(std::span<const double> readings);
    /// From the readings of the 25 steps: each step of the first cycle against the same step of the second; step 12
    /// takes part twice.
    static HdrlFigure Repeatability(std::span<const double> readings);
    /// The error at each level, averaged over the four passes; nothing unless every pass has its five points.
    static std::optional<std::vector<widgets::DataPoint>>
    AverageError(const std::array<std::vector<widgets::DataPoint>, 4>& passes);
    /// The least-squares line through the points; nothing when they do not define one.
    static std::optional<Line> FitLine(std::span<const widgets::DataPoint> points);
    /// The line at each level.
    static std::vector<widgets::DataPoint> LinePoints(const Line& line);
    /// The largest distance between the points of the two curves taken pairwise, over the first curve's points.
    static std::optional<double> LinearityError(std::span<const widgets::DataPoint> averageError,
                                                std::span<const widgets::DataPoint> line);

    // A run in a plot, under the channel names with a suffix ("" or "2").

    /// The readings of a complete run, point 2k of its position curve: nothing unless its position and command curves
    /// hold a whole run.
    static std::optional<std::vector<double>> Readings(const widgets::CPlotModel& plot, std::wstring_view suffix = {});
    /// Whether the curves have the shape that a run, complete or stopped, leaves: the analysis reads nothing beyond.
    static bool IsWellFormed(const widgets::CPlotModel& plot, std::wstring_view suffix = {});
    static std::vector<widgets::DataPoint> Points(const widgets::CPlotModel& plot, std::wstring_view name);
    static std::array<std::vector<widgets::DataPoint>, 4> Passes(const widgets::CPlotModel& plot,
                                                                 std::wstring_view suffix = {});
};
