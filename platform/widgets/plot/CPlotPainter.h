// Draws a plot on a canvas; it needs no window.
#pragma once

#include "platform/widgets/plot/CPlotLayout.h"

namespace widgets {

class CPlotPainter {
public:
    CPlotPainter(const CPlotModel& model, CCanvas& canvas, bool toolbar);

    const CPlotLayout& Layout() const { return m_layout; }

    // Title, axes, curves and legend.
    void PaintPlot();
    void PaintToolbar(PlotTool selected);
    // A line down the curves at that pixel, with the values of their nearest points.
    void PaintCursor(int x);

private:
    void PaintGridLines(AxisKind kind);
    void PaintAxis(const CPlotLayout::Axis& axis);
    void PaintCurve(const CPlotChannel& channel);
    void PaintBars(const CPlotChannel& channel, int slot, int slots);
    Shape MarkerPlaces(const CPlotChannel& channel, const Shape& curve) const;
    void PaintLegend();
    std::vector<DataPoint> OutlineOf(const CPlotChannel& channel) const;

    const CPlotModel& m_model;
    CCanvas& m_canvas;
    CPlotLayout m_layout;
    std::vector<const CPlotChannel*> m_drawn;
};

} // namespace widgets
