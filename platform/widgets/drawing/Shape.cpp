/*
 * Computes points and polygons for drawing. AtAngle is the base of the curves: Circle and
 * RoundedBox string its spots together at fixed steps, and Placed then scales and moves a finished
 * shape.
 */
#include "platform/widgets/drawing/Shape.h"

#include <cmath>
#include <numbers>

namespace widgets {
namespace {

constexpr int kDegreesPerCorner = 10;

void AddQuarter(Shape& shape, Spot centre, double radius, int fromDegrees)
{
    for (int degrees = 0; degrees <= 90; degrees += kDegreesPerCorner)
        shape.push_back(AtAngle(centre, radius, fromDegrees + degrees));
}

} // namespace

Spot CentreOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0};
}

POINT ToPoint(Spot spot)
{
    // Floor, not a plain cast, which would turn -0.5 into pixel 0 instead of -1.
    return {static_cast<LONG>(std::floor(spot.x)), static_cast<LONG>(std::floor(spot.y))};
}

RECT Inset(RECT rect, int x, int y)
{
    InflateRect(&rect, -x, -y);
    return rect;
}

Spot AtAngle(Spot centre, double distance, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    // Since y grows downwards, the cosine is subtracted: 0 degrees lies above the centre, 90 to
    // its right.
    return {centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle)};
}

Shape Circle(Spot centre, double radius)
{
    Shape shape;
    // Stops short of 360, which would repeat the first spot.
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerCorner)
        shape.push_back(AtAngle(centre, radius, degrees));
    return shape;
}

Shape RoundedBox(const RECT& rect, double radius)
{
    // With left 0 and radius 4 the corner's centre is at 4.5, so the arc reaches 0.5, the middle
    // of pixel 0.
    const double inset = radius + 0.5;
    Shape shape;
    AddQuarter(shape, {rect.right - inset, rect.top + inset}, radius, 0);
    AddQuarter(shape, {rect.right - inset, rect.bottom - inset}, radius, 90);
    AddQuarter(shape, {rect.left + inset, rect.bottom - inset}, radius, 180);
    AddQuarter(shape, {rect.left + inset, rect.top + inset}, radius, 270);
    return shape;
}

Shape Placed(Shape shape, Spot centre, double xScale, double yScale)
{
    for (Spot& spot : shape)
        spot = {centre.x + spot.x * xScale, centre.y + spot.y * yScale};
    return shape;
}

} // namespace widgets
