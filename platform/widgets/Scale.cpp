#include "platform/widgets/Scale.h"

#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

// Keeps a quotient that is whole but for rounding noise from counting as the next number.
constexpr double kSlack = 1e-9;

std::wstring LabelOf(double value, double step)
{
    struct Unit {
        double size;
        const wchar_t* suffix;
    };
    constexpr Unit kUnits[] = {{1e9, L"G"}, {1e6, L"M"}, {1, L""}};
    const auto shortens = [&](const Unit& unit) { return unit.size == 1 || (value != 0 && step >= unit.size / 2); };
    const Unit& unit = *std::ranges::find_if(kUnits, shortens);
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

    const double first = std::ceil(range.minimum / step - kSlack);
    for (int i = 0; i <= mostIntervals; ++i) {
        const double value = (first + i) * step;
        if (value > range.maximum + step * kSlack)
            break;
        ticks.push_back({value, LabelOf(value, step)});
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
