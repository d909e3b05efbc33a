/*
 * Turns the plot channels of a test run into its result figures. Points, Passes, Readings and
 * IsWellFormed read the plot; the other methods work on plain numbers. The output of Readings
 * suits HysteresisDeadband and Repeatability, which share Differences. The output of Passes suits
 * AverageError, whose points can go through FitLine and LinePoints and then, with that line, into
 * LinearityError. No state is kept between calls. Unsuitable input gives an empty optional, except
 * that the two Differences figures fall back to zeros.
 */
#include "gui/pages/transfer/CHdrlAnalysis.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using widgets::DataPoint;

/// The first and last step of each pass.
constexpr std::array<std::pair<int, int>, 4> kPassSteps{{{1, 5}, {7, 11}, {13, 17}, {19, 23}}};

// Takes |a - b| over `count` pairs, where `partner` maps i to two indices into the readings.
// `count` must be above zero because it divides the sum, and the indices are not checked here, so
// each caller first tests the number of readings.
template <class Pairs>
HdrlFigure Differences(std::span<const double> readings, int count, Pairs partner)
{
    HdrlFigure figure;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const auto [a, b] = partner(i);
        const double d = std::abs(readings[static_cast<std::size_t>(a)] - readings[static_cast<std::size_t>(b)]);
        figure.maximum = std::max(figure.maximum, d);
        sum += d;
    }
    figure.average = sum / count;
    return figure;
}

std::wstring Named(std::wstring_view name, std::wstring_view suffix)
{
    return std::wstring(name) + std::wstring(suffix);
}

} // namespace

std::optional<int> CHdrlAnalysis::PassOf(int step)
{
    // The ranges leave gaps at steps 0, 6, 12, 18 and 24, which therefore have no pass. Step 8
    // lies within 7 to 11 and gives pass 1.
    for (int pass = 0; pass < static_cast<int>(kPassSteps.size()); ++pass)
        if (step >= kPassSteps[static_cast<std::size_t>(pass)].first &&
            step <= kPassSteps[static_cast<std::size_t>(pass)].second)
            return pass;
    return std::nullopt;
}

HdrlFigure CHdrlAnalysis::HysteresisDeadband(std::span<const double> readings)
{
    // A wrong number of readings gives zeros, which look the same as a run without any deviation.
    if (readings.size() != static_cast<std::size_t>(hdrl::kSteps))
        return {};
    // Steps 1/11, 2/10 ... 5/7: 10, 30, 50, 70 and 90 % reached rising and falling in the first cycle.
    return Differences(readings, hdrl::kLevelCount, [](int i) { return std::pair{i + 1, hdrl::kCycleSteps - 1 - i}; });
}

HdrlFigure CHdrlAnalysis::Repeatability(std::span<const double> readings)
{
    if (readings.size() != static_cast<std::size_t>(hdrl::kSteps))
        return {};
    // i runs from 0 to 12, so the partner i + 12 reaches 24, the last of the 25 readings.
    return Differences(readings, hdrl::kCycleSteps + 1, [](int i) { return std::pair{i, i + hdrl::kCycleSteps}; });
}

std::optional<std::vector<DataPoint>> CHdrlAnalysis::AverageError(const std::array<std::vector<DataPoint>, 4>& passes)
{
    // The loops below index every pass up to the fifth point, so one short or long pass ends the
    // calculation.
    for (const auto& pass : passes)
        if (pass.size() != hdrl::kLevels.size())
            return std::nullopt;
    // The passes of the second cycle lie point for point like those of the first; a level is found by the first's.
    std::array<double, hdrl::kLevels.size()> sums{};
    for (std::size_t i = 0; i < hdrl::kLevels.size(); ++i) {
        // Points are matched by their x and not by their index, so a falling pass may hold its
        // points from 90 down to 10. The comparison is exact: x has to be the very value in
        // kLevels.
        for (std::size_t level = 0; level < hdrl::kLevels.size(); ++level) {
            if (passes[0][i].x == hdrl::kLevels[level])
                sums[level] += passes[0][i].y + passes[2][i].y;
            if (passes[1][i].x == hdrl::kLevels[level])
                sums[level] += passes[1][i].y + passes[3][i].y;
        }
    }
    std::vector<DataPoint> average;
    // Errors of 0.4, 0.6, 0.2 and 0.8 at one level sum to 2.0 and average to 0.5. The result is in
    // the order of kLevels, as is that of LinePoints.
    for (std::size_t level = 0; level < hdrl::kLevels.size(); ++level)
        average.push_back({hdrl::kLevels[level], sums[level] / static_cast<double>(passes.size())});
    return average;
}

std::optional<CHdrlAnalysis::Line> CHdrlAnalysis::FitLine(std::span<const DataPoint> points)
{
    if (points.empty())
        return std::nullopt;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const DataPoint& point : points) {
        sx += point.x;
        sy += point.y;
        sxx += point.x * point.x;
        sxy += point.x * point.y;
    }
    const double n = static_cast<double>(points.size());
    const double meanX = sx / n;
    const double meanY = sy / n;
    // The spread of x about its mean. For the levels 10 to 90, sx is 250 and sxx 16500, so qxx is
    // 16500 - 62500 / 5 = 4000.
    const double qxx = sxx - sx * sx / n;
    // A single point has no spread and so no slope. The negated comparison also catches NaN, for
    // which every ordering test is false.
    if (!(std::abs(qxx) > 0) || !std::isfinite(qxx) || !std::isfinite(sxy))
        return std::nullopt;
    const double slope = (sxy - sx * meanY) / qxx;
    return Line{slope, meanY - meanX * slope};
}

std::vector<DataPoint> CHdrlAnalysis::LinePoints(const Line& line)
{
    std::vector<DataPoint> points;
    for (const double level : hdrl::kLevels)
        points.push_back({level, line.At(level)});
    return points;
}

std::optional<double> CHdrlAnalysis::LinearityError(std::span<const DataPoint> averageError,
                                                    std::span<const DataPoint> line)
{
    // The curves are paired by index and only y is compared, so both must list the same levels in
    // the same order. An empty first curve gives 0.
    if (averageError.size() > line.size())
        return std::nullopt;
    double largest = 0;
    for (std::size_t j = 0; j < averageError.size(); ++j)
        largest = std::max(largest, std::abs(averageError[j].y - line[j].y));
    return largest;
}

std::vector<DataPoint> CHdrlAnalysis::Points(const widgets::CPlotModel& plot, std::wstring_view name)
{
    std::vector<DataPoint> points;
    // The cast is there only for the lookup; the channel is just read. A missing channel gives the
    // same empty result as one without points.
    const widgets::CPlotChannel* channel = const_cast<widgets::CPlotModel&>(plot).FindChannel(name);
    if (!channel)
        return points;
    for (int i = 0; i < channel->GetPointCount(); ++i)
        points.push_back(channel->GetPoint(i));
    return points;
}

std::array<std::vector<DataPoint>, 4> CHdrlAnalysis::Passes(const widgets::CPlotModel& plot, std::wstring_view suffix)
{
    std::array<std::vector<DataPoint>, 4> passes;
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
        passes[pass] = Points(plot, Named(hdrl::kPasses[pass], suffix));
    return passes;
}

bool CHdrlAnalysis::IsWellFormed(const widgets::CPlotModel& plot, std::wstring_view suffix)
{
    // Step 0 leaves one point and each later step two, so a run stopped after step 3 holds 7
    // points and a started run has an odd number. No points at all is accepted too.
    const std::size_t positions = Points(plot, Named(hdrl::kPosition, suffix)).size();
    const std::size_t commands = Points(plot, Named(hdrl::kCommand, suffix)).size();
    if (positions != commands || positions > static_cast<std::size_t>(hdrl::kCurvePoints) ||
        (positions > 0 && positions % 2 == 0))
        return false;
    const auto passes = Passes(plot, suffix);
    return std::all_of(passes.begin(), passes.end(),
                       [](const auto& pass) { return pass.size() <= hdrl::kLevels.size(); });
}

std::optional<std::vector<double>> CHdrlAnalysis::Readings(const widgets::CPlotModel& plot, std::wstring_view suffix)
{
    const std::vector<DataPoint> positions = Points(plot, Named(hdrl::kPosition, suffix));
    if (positions.size() != static_cast<std::size_t>(hdrl::kCurvePoints) ||
        Points(plot, Named(hdrl::kCommand, suffix)).size() != positions.size())
        return std::nullopt;
    std::vector<double> readings;
    // Step 1 owns points 1 and 2, and the second one is read; step 24 reads point 48, the last.
    for (int k = 0; k < hdrl::kSteps; ++k)
        readings.push_back(positions[2 * static_cast<std::size_t>(k)].y);
    // One infinite or NaN reading would spoil every average, so it rejects the whole run.
    if (!std::all_of(readings.begin(), readings.end(), [](double y) { return std::isfinite(y); }))
        return std::nullopt;
    return readings;
}
