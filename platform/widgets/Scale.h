// The arithmetic of a linear scale: its range, and where readable ticks fall on it.
#pragma once

#include <string>
#include <vector>

namespace widgets {

struct Range {
    double minimum = 0;
    double maximum = 100;

    double Span() const { return maximum - minimum; }
    // 0 at the minimum and 1 at the maximum; 0 on a range without extent.
    double FractionOf(double value) const { return Span() > 0 ? (value - minimum) / Span() : 0; }
    double At(double fraction) const { return minimum + fraction * Span(); }
    // A value that is no number counts as the minimum.
    double Clamp(double value) const { return value > maximum ? maximum : value >= minimum ? value : minimum; }
    bool operator==(const Range&) const = default;
};

struct Tick {
    double value;
    std::wstring label;
};

// The smallest of 1, 2 and 5 times a power of ten that is not below the given step.
double RoundStepUp(double step);

// The round values inside the range that divide it into at most that many intervals. Their labels share one form,
// which the range decides: large numbers are all written in thousands, millions or billions ("250k", "1.5M").
std::vector<Tick> MakeTicks(Range range, int mostIntervals);

// The range widened to round values at both ends.
Range RoundOutwards(Range range);

} // namespace widgets
