// How a value pointer is coloured by the limits around it, and how it blinks while it lies beyond them.
#pragma once

#include <windows.h>

#include <initializer_list>

/// Where a stretch of the scale begins, and its colour. A value exactly on a limit that is not `included` belongs to
/// the stretch below it.
struct Zone {
    double from;
    COLORREF colour;
    bool included = true;
};

/// The colour of the last zone that the value has reached, or `below` when it has reached none. The zones ascend.
COLORREF ZoneColour(double value, COLORREF below, std::initializer_list<Zone> zones);

/// A pointer in its calm colour stays so; in any other it alternates with the calm colour, one change a call.
COLORREF Blink(COLORREF zone, COLORREF current, COLORREF calm);
