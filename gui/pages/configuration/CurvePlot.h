// The plot of a characterization curve, output over input in percent, as both characterization pages show it.
#pragma once

#include "gui/pages/common/CPage.h"
#include "platform/widgets/plot/CPlot.h"

namespace curve_plot {

/// The channel that holds the curve.
inline constexpr const wchar_t* kChannel = L"Custom";
inline constexpr int kPoints = 21;

/// Gives the plot its axes, its channel and its texts. A draggable curve's end points stay where they are.
widgets::CPlot& Create(CPage& page, int id, bool draggable);
/// The same axes and channel without a window: for reading a curve file aside.
void SetUp(widgets::CPlotModel& plot, const CPage& page, bool draggable);
void Show(widgets::CPlot& plot, const widgets::CPointSeries& points);

} // namespace curve_plot
