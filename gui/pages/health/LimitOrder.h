// Keeps limits in ascending order when the user moves one of them.
#pragma once

#include <vector>

/// How far a limit that stands in the way is pushed beyond the one that moved, for each place between them.
struct OrderGaps {
    double up;   ///< for the limits above the one that moved
    double down; ///< for those below it
};

/// The values after limit `moved` has taken `value`: a limit above it that is not higher goes to value + up × places,
/// one below it that is not lower to value − down × places, neither beyond the scale.
std::vector<double> KeepInOrder(std::vector<double> values, std::size_t moved, double value, OrderGaps gaps,
                                double minimum, double maximum);
