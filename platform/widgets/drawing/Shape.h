// Polygons, in pixels with fractions: the pixel (0, 0) covers the square from (0, 0) to (1, 1).
#pragma once

#include <windows.h>

#include <vector>

namespace widgets {

struct Spot {
    double x = 0;
    double y = 0;
};

using Shape = std::vector<Spot>;

Spot CentreOf(const RECT& rect);
POINT ToPoint(Spot spot);
RECT Inset(RECT rect, int x, int y);

// At that distance from the centre, clockwise from straight up.
Spot AtAngle(Spot centre, double distance, double degrees);

Shape Circle(Spot centre, double radius);
// Runs through the middle of the rectangle's outermost pixels, where an edge one pixel wide is sharp.
Shape RoundedBox(const RECT& rect, double radius);
// The shape, given around (0, 0), stretched and then moved.
Shape Placed(Shape shape, Spot centre, double xScale, double yScale);

} // namespace widgets
