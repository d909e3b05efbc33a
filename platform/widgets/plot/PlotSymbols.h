// The small drawings of a plot, each around (0, 0).
#pragma once

#include "platform/widgets/drawing/Shape.h"
#include "platform/widgets/plot/PlotTool.h"

namespace widgets {

// An area of radius 1; the numbers below kMarkerShapeCount all differ.
Shape MarkerSymbol(int number);

// Lines, in pixels.
std::vector<Shape> ToolSymbol(PlotTool tool);

} // namespace widgets
