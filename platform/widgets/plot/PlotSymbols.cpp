/*
 * Builds plot markers and toolbar drawings from fixed coordinates. A marker is a single outline
 * around an area, in many cases made by Star; a tool drawing is a set of polylines, so a figure
 * that has to close repeats its first point at the end.
 */
#include "platform/widgets/plot/PlotSymbols.h"

#include "platform/widgets/plot/CPlotChannel.h"

namespace widgets {
namespace {

// Corners at equal angles, at the given distances in turn.
Shape Star(int corners, double turn, const std::vector<double>& distances)
{
    Shape shape;
    // One distance gives a regular polygon. Two alternate between tips and notches, so the corners
    // must be even in number: Star(8, 45, {1.5, 0.45}) has a tip at 45 degrees, a notch at 90 and
    // the next tip at 135.
    for (int i = 0; i < corners; ++i)
        shape.push_back(AtAngle({}, distances[i % distances.size()], turn + 360.0 * i / corners));
    return shape;
}

std::vector<Shape> Lens(bool plus)
{
    Shape glass = Circle({-1.5, -1.5}, 4.5);
    glass.push_back(glass.front());
    std::vector<Shape> lines{glass, {{2, 2}, {6, 6}}, {{-3.5, -1.5}, {0.5, -1.5}}};
    if (plus)
        lines.push_back({{-1.5, -3.5}, {-1.5, 0.5}});
    return lines;
}

} // namespace

Shape MarkerSymbol(int number)
{
    // Numbers from kMarkerShapeCount on begin again with the first shape.
    switch (number % kMarkerShapeCount) {
    case 0: return Circle({}, 0.9);
    case 1: return Star(4, 45, {1.15});
    case 2: return Star(4, 0, {1.2});
    case 3: return Star(3, 0, {1.3});
    case 4: return Star(3, 180, {1.3});
    case 5: return Star(8, 45, {1.5, 0.45});
    case 6: return Star(8, 0, {1.5, 0.45});
    case 7: return Star(3, 90, {1.3});
    case 8: return Star(3, 270, {1.3});
    case 9: return Star(10, 0, {1.4, 0.55});
    case 10: return {{-0.35, -1.2}, {0.35, -1.2}, {0.35, 1.2}, {-0.35, 1.2}};
    // The corners run crosswise, so the outline crosses itself at (0, 0) and makes two triangles;
    // in ring order they would make a square.
    default: return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    }
}

std::vector<Shape> ToolSymbol(PlotTool tool)
{
    switch (tool) {
    case PlotTool::Resume: return {{{-3.5, -5}, {5, 0}, {-3.5, 5}, {-3.5, -5}}};
    case PlotTool::Scroll:
        return {{{-6.5, 0}, {6.5, 0}},
                {{0, -6.5}, {0, 6.5}},
                {{-4.5, -2}, {-6.5, 0}, {-4.5, 2}},
                {{4.5, -2}, {6.5, 0}, {4.5, 2}},
                {{-2, -4.5}, {0, -6.5}, {2, -4.5}},
                {{-2, 4.5}, {0, 6.5}, {2, 4.5}}};
    case PlotTool::ZoomAxes:
        return {{{-5.5, 5.5}, {5.5, -5.5}},
                {{0.5, -5.5}, {5.5, -5.5}, {5.5, -0.5}},
                {{-5.5, 0.5}, {-5.5, 5.5}, {-0.5, 5.5}}};
    case PlotTool::ZoomOut: return Lens(false);
    case PlotTool::ZoomIn: return Lens(true);
    case PlotTool::Select:
        return {{{-3.5, -6}, {4.5, 1.5}, {0.8, 1.8}, {2.5, 5.5}, {0.8, 6.3}, {-0.9, 2.6}, {-3.5, 5}, {-3.5, -6}}};
    case PlotTool::ZoomBox:
        return {{{-5.5, -1.5}, {-5.5, -4.5}, {-2, -4.5}},
                {{2, -4.5}, {5.5, -4.5}, {5.5, -1.5}},
                {{5.5, 1.5}, {5.5, 4.5}, {2, 4.5}},
                {{-2, 4.5}, {-5.5, 4.5}, {-5.5, 1.5}}};
    default: return {{{-0.5, -6}, {-0.5, 6}}, {{-6, 4}, {-3, 0}, {2, 0}, {5.5, -4}}};
    }
}

} // namespace widgets
