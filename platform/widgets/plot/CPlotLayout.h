// Where the parts of a plot lie for a given size, and where its points fall.
#pragma once

#include "platform/widgets/drawing/CScaleLine.h"
#include "platform/widgets/drawing/Style.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "platform/widgets/plot/PlotTool.h"

#include <optional>

namespace widgets {

class CPlotLayout {
public:
    struct Axis {
        const CPlotAxis* axis;
        CScaleLine scale;
        RECT area; // of its ticks, labels and title; empty while it is hidden
        RECT title;
    };

    static constexpr int kLegendSampleWidth = 26;
    static const TextStyle& TitleStyle();
    static const TextStyle& AxisTitleStyle();

    // The canvas serves to measure texts.
    CPlotLayout(const CPlotModel& model, SIZE size, bool toolbar, CCanvas& canvas);

    const RECT& Title() const { return m_title; }
    const RECT& Curves() const { return m_curves; }
    // Empty in a plot with a single channel.
    const RECT& Legend() const { return m_legend; }
    // In the order of the model's axes.
    const std::vector<Axis>& Axes() const { return m_axes; }

    static RECT Button(PlotTool tool);
    std::optional<PlotTool> ButtonAt(POINT point) const;

    // For a channel that has both its axes.
    const CScaleLine& ScaleOf(const CPlotChannel& channel, AxisKind kind) const;
    Spot PlaceOf(const CPlotChannel& channel, DataPoint point) const;

private:
    int LegendWidth(SIZE size, CCanvas& canvas) const;
    void PlaceAxes(CCanvas& canvas);

    const CPlotModel& m_model;
    bool m_toolbar;
    RECT m_title{};
    RECT m_curves{};
    RECT m_legend{};
    std::vector<Axis> m_axes;
};

// What the legend calls the channel.
const std::wstring& LegendTextOf(const CPlotChannel& channel);

} // namespace widgets
