#include "platform/widgets/Scale.h"

#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

// Keeps a quotient that is whole but for rounding noise from counting as the next number.
constexpr double kSlack = 1e-9;

struct Unit {
    double size;
    const wchar_t* suffix;
};

// Numbers of five digits and more are written in the largest unit that the scale reaches, the same on every label of
// it: a scale reads alike whatever its step, and one page's scales of counts read alike.
Unit UnitOf(Range range)
{
    constexpr double kShortenedFrom = 1e4;
    constexpr Unit kUnits[] = {{1e9, L"G"}, {1e6, L"M"}, {1e3, L"k"}};
    const double largest = std::max(std::abs(range.minimum), std::abs(range.maximum));
    if (largest >= kShortenedFrom) {
        for (const Unit& unit : kUnits) {
            if (largest >= unit.size)
                return unit;
        }
    }
    return {1, L""};
}

std::wstring LabelOf(double value, double step, const Unit& unit)
{
    if (value == 0 && unit.size != 1)
        return L"0";
    const int decimals = static_cast<int>(std::ceil(-std::log10(step / unit.size) - kSlack));
    return FormatFixed(value / unit.size, decimals) + unit.suffix;
}

} // namespace

double RoundStepUp(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= step * (1 - kSlack))
            return factor * power;
    }
    return 10 * power;
}

std::vector<Tick> MakeTicks(Range range, int mostIntervals)
{
    mostIntervals = std::max(mostIntervals, 2);
    const double step = RoundStepUp(range.Span() / mostIntervals);
    std::vector<Tick> ticks;
    if (!std::isnormal(step))
        return ticks;

    const Unit unit = UnitOf(range);
    const double first = std::ceil(range.minimum / step - kSlack);
    for (int i = 0; i <= mostIntervals; ++i) {
        const double value = (first + i) * step;
        if (value > range.maximum + step * kSlack)
            break;
        ticks.push_back({value, LabelOf(value, step, unit)});
    }
    return ticks;
}

Range RoundOutwards(Range range)
{
    constexpr int kIntervals = 12;
    const double step = RoundStepUp(range.Span() / kIntervals);
    if (!std::isnormal(step))
        return range;
    return {std::floor(range.minimum / step + kSlack) * step, std::ceil(range.maximum / step - kSlack) * step};
}

} // namespace widgets
