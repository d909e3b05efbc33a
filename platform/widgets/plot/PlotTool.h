// The buttons of a plot's toolbar.
#pragma once

#include <string_view>

namespace widgets {

enum class PlotTool { Resume, Scroll, ZoomAxes, ZoomOut, ZoomIn, Select, ZoomBox, Cursor };

// In the order of PlotTool; CPlot::AddTranslation replaces them.
inline constexpr std::wstring_view kPlotToolHints[] = {
    L"Resume All (Tracking)", L"Scroll (Axes)", L"Zoom (Axes)", L"Zoom Out All Axes",
    L"Zoom In All Axes",      L"Select",        L"Zoom Box",    L"Cursor",
};
inline constexpr int kPlotToolCount = std::size(kPlotToolHints);

} // namespace widgets
