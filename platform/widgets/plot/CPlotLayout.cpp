/*
 * Divides a window's area into title, legend, curves and axes, and turns data points into places
 * on it. The constructor does all the placing, in a fixed order: the legend's width sets the right
 * edge of the curves, then PlaceAxes shrinks the curves by what the axes need. Each axis gets a
 * scale with the range that it shows at that moment, and ScaleOf and PlaceOf work from these
 * scales. A layout therefore describes the model only as it was when the layout was built.
 */
#include "platform/widgets/plot/CPlotLayout.h"

#include "platform/widgets/drawing/CCanvas.h"
#include "platform/window/Geometry.h"

#include <algorithm>

namespace widgets {
namespace {

constexpr int kMargin = 4;
constexpr int kButtonSize = 20;
constexpr int kTopRowHeight = kButtonSize + 2 * kMargin + 2;
constexpr int kAxisTitleHeight = 15;
constexpr int kRightMargin = 12;
constexpr int kSmallestCurves = 10;

int TitleDepth(const CPlotAxis& axis)
{
    return axis.GetStyle().title.empty() ? 0 : kAxisTitleHeight;
}

int DepthOfXAxis(const CPlotAxis& axis)
{
    return axis.GetStyle().visible ? CScaleLine::kDepth + TitleDepth(axis) : 0;
}

int BreadthOfYAxis(const CPlotAxis& axis, const RECT& curves, CCanvas& canvas)
{
    const CScaleLine scale(axis.GetShownRange(), {0, curves.bottom - 1}, {0, curves.top});
    return axis.GetStyle().visible ? scale.Breadth(canvas) + TitleDepth(axis) + kMargin : 0;
}

} // namespace

const std::wstring& LegendTextOf(const CPlotChannel& channel)
{
    const ChannelStyle& style = channel.GetStyle();
    return style.title.empty() ? style.name : style.title;
}

const TextStyle& CPlotLayout::TitleStyle()
{
    static const TextStyle style{.points = 11, .bold = true};
    return style;
}

const TextStyle& CPlotLayout::AxisTitleStyle()
{
    static const TextStyle style{.bold = true};
    return style;
}

CPlotLayout::CPlotLayout(const CPlotModel& model, SIZE size, bool toolbar, CCanvas& canvas)
    : m_model(model), m_toolbar(toolbar)
{
    const int legendWidth = LegendWidth(size, canvas);
    // With a toolbar or a title the row takes 20 + 2 * 4 + 2 = 30 pixels, otherwise only a gap of
    // 8 is left.
    const int top = toolbar || !model.GetTitle().empty() ? kTopRowHeight : 2 * kMargin;
    m_legend = {size.cx - legendWidth, top, size.cx, size.cy - kMargin};
    m_curves = {kMargin, top, m_legend.left - kRightMargin, size.cy - kMargin};
    PlaceAxes(canvas);

    // In the middle of the window, unless the toolbar is in the way.
    const int titleWidth = canvas.Measure(model.GetTitle(), TitleStyle()).cx;
    const int leftmost = toolbar ? Button(PlotTool::Cursor).right + 2 * kMargin : kMargin;
    m_title = {std::max<int>(leftmost, (size.cx - titleWidth) / 2), 0, size.cx - kMargin, top - 2};
}

int CPlotLayout::LegendWidth(SIZE size, CCanvas& canvas) const
{
    // Hidden channels count here, so a plot of two keeps its legend while one of them is hidden.
    // The width itself comes from the drawn channels alone.
    if (m_model.GetChannels().size() < 2)
        return 0;
    LONG width = 0;
    for (const CPlotChannel& channel : m_model.GetChannels()) {
        if (m_model.IsDrawn(channel))
            width = std::max(width, kLegendSampleWidth + canvas.Measure(LegendTextOf(channel)).cx + 2 * kMargin);
    }
    // However long the texts, the legend gets at most a third of the window: 200 of 600 pixels.
    return std::min(width, size.cx / 3);
}

void CPlotLayout::PlaceAxes(CCanvas& canvas)
{
    // The height comes first, because it decides the ticks, and so the breadth, of the Y axes.
    for (const CPlotAxis& axis : m_model.GetAxes())
        m_curves.bottom -= axis.GetKind() == AxisKind::X ? DepthOfXAxis(axis) : 0;
    // In a window too small for its axes, bottom would end up above top. The curves keep 10 pixels
    // instead, even if they then run past the window's edge.
    m_curves.bottom = std::max(m_curves.bottom, m_curves.top + kSmallestCurves);
    for (const CPlotAxis& axis : m_model.GetAxes())
        m_curves.left += axis.GetKind() == AxisKind::Y ? BreadthOfYAxis(axis, m_curves, canvas) : 0;
    m_curves.right = std::max(m_curves.right, m_curves.left + kSmallestCurves);

    const auto [left, top, right, bottom] = m_curves;
    // Where the next axis line goes: X axes move y downwards, Y axes move x to the left. A hidden
    // axis has an empty area and leaves this where it is, but it still gets a scale, because
    // channels on it are drawn all the same.
    POINT next{left, bottom - 1};
    for (const CPlotAxis& axis : m_model.GetAxes()) {
        const Range range = axis.GetShownRange();
        if (axis.GetKind() == AxisKind::X) {
            const RECT area{left, next.y + 1, right, next.y + 1 + DepthOfXAxis(axis)};
            const RECT title{left, area.bottom - kAxisTitleHeight - 1, right, area.bottom - 1};
            m_axes.push_back({&axis, {range, {left, next.y}, {right - 1, next.y}}, area, title});
            next.y = area.bottom - 1;
        } else {
            // The breadth depends on the top and bottom of the curves, which are final by now, so
            // it equals the one added to the left edge above and the outermost axis ends at
            // kMargin.
            const RECT area{next.x - BreadthOfYAxis(axis, m_curves, canvas), top, next.x, bottom};
            const RECT title{area.left + 2, top, area.left + 2 + kAxisTitleHeight, bottom};
            m_axes.push_back({&axis, {range, {next.x, bottom - 1}, {next.x, top}}, area, title});
            next.x = area.left;
        }
    }
}

RECT CPlotLayout::Button(PlotTool tool)
{
    // Buttons start 21 pixels apart, one of them a gap: tool 0 at x = 4, tool 1 at x = 25.
    return win::MakeRect(kMargin + static_cast<int>(tool) * (kButtonSize + 1), kMargin, kButtonSize, kButtonSize);
}

std::optional<PlotTool> CPlotLayout::ButtonAt(POINT point) const
{
    for (int tool = 0; m_toolbar && tool < kPlotToolCount; ++tool) {
        if (const RECT button = Button(PlotTool{tool}); PtInRect(&button, point))
            return PlotTool{tool};
    }
    return std::nullopt;
}

const CScaleLine& CPlotLayout::ScaleOf(const CPlotChannel& channel, AxisKind kind) const
{
    // Compares addresses of the model's own axes. CPlotModel::IsDrawn tells whether a channel has
    // both of them.
    return std::ranges::find(m_axes, m_model.FindAxisOf(channel, kind), &Axis::axis)->scale;
}

Spot CPlotLayout::PlaceOf(const CPlotChannel& channel, DataPoint point) const
{
    return {ScaleOf(channel, AxisKind::X).PlaceOf(point.x), ScaleOf(channel, AxisKind::Y).PlaceOf(point.y)};
}

} // namespace widgets
