/*
 * Sets one limit and pushes aside those that it has met or passed, leaving the others as they are.
 */
#include "gui/pages/health/LimitOrder.h"

#include <algorithm>

std::vector<double> KeepInOrder(std::vector<double> values, std::size_t moved, double value, OrderGaps gaps,
                                double minimum, double maximum)
{
    values[moved] = value;
    for (std::size_t other = 0; other < values.size(); ++other) {
        // With an upward gap of 1, moving the first of 10, 20, 30 to 35 gives 35, 36, 37; near the
        // maximum, pushed limits may coincide.
        const double places = other > moved ? double(other - moved) : double(moved - other);
        if (other > moved && values[other] <= value)
            values[other] = std::min(value + gaps.up * places, maximum);
        else if (other < moved && values[other] >= value)
            values[other] = std::max(value - gaps.down * places, minimum);
    }
    return values;
}
