/*
 * Draws a plot onto a canvas from back to front: page, title, grid lines, frame, axes, then curves
 * and bars, and the legend last. The constructor builds the layout and the list of drawn channels
 * once and the paint methods work from these, so a painter fits one state of the model and one
 * canvas size. PaintPlot fills the whole canvas, so PaintToolbar and PaintCursor have to come
 * after it. The cursor reads its values from the same outline through which the curve is drawn.
 */
#include "platform/widgets/plot/CPlotPainter.h"

#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"
#include "platform/widgets/plot/PlotSymbols.h"
#include "platform/window/Geometry.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr double kMarkerRadius = 4;
constexpr int kRowHeight = 16;
constexpr int kPadding = 4;

Shape MarkerOf(const CPlotChannel& channel)
{
    return Placed(MarkerSymbol(channel.GetStyle().markerShape), {}, kMarkerRadius, kMarkerRadius);
}

bool ShowsMarkers(const CPlotChannel& channel)
{
    return channel.GetStyle().markers || channel.GetStyle().draggable || !channel.GetMarkedPoints().empty();
}

// Lighter than the edge, so that bars side by side stay apart.
COLORREF BarFill(COLORREF colour)
{
    constexpr double kTowardsPage = 0.45;
    return Mix(colour, palette::kPage, kTowardsPage);
}

// Precise to about a thousandth of what the scale shows.
std::wstring Reading(double value, const CScaleLine& scale)
{
    // A span of 75 has a logarithm of about 1.9, rounded down to 1, which gives 3 - 1 = 2
    // decimals; a span of 0.5 gives 3 + 1 = 4. The span must be above 0, or there is no logarithm
    // to take.
    return FormatFixed(value, 3 - static_cast<int>(std::floor(std::log10(scale.GetRange().Span()))));
}

} // namespace

CPlotPainter::CPlotPainter(const CPlotModel& model, CCanvas& canvas, bool toolbar)
    : m_model(model),
      m_canvas(canvas),
      m_layout(model, {canvas.Bounds().right, canvas.Bounds().bottom}, toolbar, canvas)
{
    for (const CPlotChannel& channel : model.GetChannels()) {
        // The pointers lead into the model's own list and keep its order, so later channels are
        // painted over earlier ones and the legend lists them in the same sequence.
        if (model.IsDrawn(channel))
            m_drawn.push_back(&channel);
    }
}

void CPlotPainter::PaintPlot()
{
    m_canvas.Fill(m_canvas.Bounds(), palette::kPage);
    m_canvas.Write(m_model.GetTitle(), m_layout.Title(), Alignment::Left, palette::kText, CPlotLayout::TitleStyle());
    PaintGridLines(AxisKind::X);
    PaintGridLines(AxisKind::Y);
    m_canvas.Frame(m_layout.Curves(), palette::kLine);
    for (const CPlotLayout::Axis& axis : m_layout.Axes()) {
        if (axis.axis->GetStyle().visible)
            PaintAxis(axis);
    }
    // Only drawn bar channels count, so a hidden one leaves no gap. With two bar channels among
    // four drawn, these get slots 0 and 1 of 2, and the other two are painted as curves.
    const auto slots = static_cast<int>(
        std::ranges::count_if(m_drawn, [](const CPlotChannel* channel) { return channel->GetStyle().bars; }));
    int slot = 0;
    for (const CPlotChannel* channel : m_drawn) {
        if (channel->GetStyle().bars)
            PaintBars(*channel, slot++, slots);
        else
            PaintCurve(*channel);
    }
    PaintLegend();
}

// They follow the innermost axis that is shown.
void CPlotPainter::PaintGridLines(AxisKind kind)
{
    // The layout lists the axes from the curves outwards, so the first match is the innermost. If
    // all axes of the kind are hidden, there are no lines.
    const auto axis = std::ranges::find_if(m_layout.Axes(), [&](const CPlotLayout::Axis& placed) {
        return placed.axis->GetKind() == kind && placed.axis->GetStyle().visible;
    });
    if (axis == m_layout.Axes().end())
        return;
    const RECT& area = m_layout.Curves();
    for (const Tick& tick : axis->scale.Ticks(m_canvas)) {
        const int at = axis->scale.PixelOf(tick.value);
        m_canvas.Fill(kind == AxisKind::X ? RECT{at, area.top, at + 1, area.bottom}
                                          : RECT{area.left, at, area.right, at + 1},
                      palette::kTrack);
    }
}

void CPlotPainter::PaintAxis(const CPlotLayout::Axis& axis)
{
    axis.scale.Draw(m_canvas);
    const std::wstring& title = axis.axis->GetStyle().title;
    if (axis.axis->GetKind() == AxisKind::X)
        m_canvas.Write(title, axis.title, Alignment::Centre, palette::kText, CPlotLayout::AxisTitleStyle());
    else
        m_canvas.WriteUpright(title, axis.title, palette::kText, CPlotLayout::AxisTitleStyle());
}

std::vector<DataPoint> CPlotPainter::OutlineOf(const CPlotChannel& channel) const
{
    return channel.GetPoints().Outline(m_layout.ScaleOf(channel, AxisKind::X).GetRange(),
                                       win::Width(m_layout.Curves()));
}

void CPlotPainter::PaintCurve(const CPlotChannel& channel)
{
    const CScaleLine& xScale = m_layout.ScaleOf(channel, AxisKind::X);
    const CScaleLine& yScale = m_layout.ScaleOf(channel, AxisKind::Y);
    Shape curve;
    for (const DataPoint& point : OutlineOf(channel))
        curve.push_back({xScale.PlaceOf(point.x), yScale.PlaceOf(point.y)});

    const ChannelStyle& style = channel.GetStyle();
    // The negative inset lets the clip reach one pixel beyond the curves, so that a line along the
    // edge keeps its thickness there.
    m_canvas.SetClip(Inset(m_layout.Curves(), -1, -1));
    m_canvas.Stroke(curve, style.colour, style.lineWidth, style.dashed);
    // The clip is lifted before the markers are stamped, so that one close to the edge is drawn
    // whole.
    m_canvas.SetClip(m_canvas.Bounds());
    m_canvas.Stamp(MarkerOf(channel), MarkerPlaces(channel, curve), style.colour);
}

void CPlotPainter::PaintBars(const CPlotChannel& channel, int slot, int slots)
{
    const CScaleLine& xScale = m_layout.ScaleOf(channel, AxisKind::X);
    const CScaleLine& yScale = m_layout.ScaleOf(channel, AxisKind::Y);
    // Bars stand on 0, or on the nearer end of the range if 0 is not shown: with a range of 10 to
    // 50 they stand on 10.
    const double base = yScale.PlaceOf(yScale.GetRange().Clamp(0));
    const CPointSeries& points = channel.GetPoints();
    const ChannelStyle& style = channel.GetStyle();
    m_canvas.SetClip(m_layout.Curves());
    for (std::size_t index = 0; index < points.Size(); ++index) {
        const DataPoint point = points[index];
        // The first and last points have a neighbour on one side only and get just that half.
        // Points at x = 0, 10 and 30 give bars from 0 to 5, 5 to 20 and 20 to 30.
        const double from = index > 0 ? (points[index - 1].x + point.x) / 2 : point.x;
        const double to = index + 1 < points.Size() ? (point.x + points[index + 1].x) / 2 : point.x;
        // A lone point has from equal to to, and so no bar. Written as a negation, the test also
        // skips a position that is not a number, as well as points whose x runs backwards.
        if (point.y == 0 || !(to > from))
            continue;
        const double left = xScale.PlaceOf(from);
        // Channels split the bar's width evenly: if it covers 60 pixels and there are two slots,
        // slot 0 takes the left 30 and slot 1 the right 30.
        const double width = (xScale.PlaceOf(to) - left) / slots;
        const double top = yScale.PlaceOf(point.y);
        const Shape bar{{left + slot * width, top},
                        {left + (slot + 1) * width, top},
                        {left + (slot + 1) * width, base},
                        {left + slot * width, base}};
        m_canvas.Fill(bar, BarFill(style.colour), style.colour);
    }
    m_canvas.SetClip(m_canvas.Bounds());
}

Shape CPlotPainter::MarkerPlaces(const CPlotChannel& channel, const Shape& curve) const
{
    constexpr int kMostPointsAllMarked = 64;
    constexpr double kSpacingWhenDense = 36;
    Shape places;
    // Marks take precedence over the style. Without them, a curve of up to 64 points shows a
    // marker on every point, and a longer one only on some spots of its drawn outline.
    if (!channel.GetMarkedPoints().empty()) {
        for (const int index : channel.GetMarkedPoints())
            places.push_back(m_layout.PlaceOf(channel, channel.GetPoint(index)));
    } else if (ShowsMarkers(channel) && channel.GetPointCount() <= kMostPointsAllMarked) {
        for (int index = 0; index < channel.GetPointCount(); ++index)
            places.push_back(m_layout.PlaceOf(channel, channel.GetPoint(index)));
    } else if (ShowsMarkers(channel)) {
        for (const Spot& spot : curve) {
            // Measured from the last marker placed, not from the last spot seen: of spots at x =
            // 0, 20, 40, 70 and 80, those at 0, 40 and 80 get one.
            if (places.empty() || std::abs(spot.x - places.back().x) >= kSpacingWhenDense)
                places.push_back(spot);
        }
    }
    // No clip holds the markers back, so those centred outside the curves, as happens in a zoomed
    // plot, are removed here for all three cases.
    std::erase_if(places, [&](Spot spot) { return !PtInRect(&m_layout.Curves(), ToPoint(spot)); });
    return places;
}

void CPlotPainter::PaintLegend()
{
    const RECT& legend = m_layout.Legend();
    const int rows = static_cast<int>(m_drawn.size());
    // The test for no rows also guards the division below.
    if (IsRectEmpty(&legend) || rows == 0)
        return;
    // Rows shrink when there are too many for the height: 20 channels in 200 pixels get 10 pixels
    // each instead of 16.
    const int height = std::min<int>(kRowHeight, win::Height(legend) / rows);
    RECT row{legend.left + CPlotLayout::kLegendSampleWidth, legend.top, legend.right - 2, legend.top + height};
    for (const CPlotChannel* channel : m_drawn) {
        const ChannelStyle& style = channel->GetStyle();
        // On the centre of the row's middle pixel.
        const int middle = row.top + height / 2;
        const Spot from{legend.left + 0.5, middle + 0.5};
        // The sample is 20 pixels long, which leaves a gap of about 6 before the text.
        const Spot to{from.x + CPlotLayout::kLegendSampleWidth - 6, from.y};
        if (style.bars) {
            // Nine pixels high around the same centre line, since middle + 0.5 lies halfway
            // between middle - 4 and middle + 5.
            const Shape box{{from.x, middle - 4.0}, {to.x, middle - 4.0}, {to.x, middle + 5.0}, {from.x, middle + 5.0}};
            m_canvas.Fill(box, BarFill(style.colour), style.colour);
        } else {
            m_canvas.Stroke({from, to}, style.colour, style.lineWidth, style.dashed);
        }
        if (ShowsMarkers(*channel) && !style.bars)
            m_canvas.Stamp(MarkerOf(*channel), {{(from.x + to.x) / 2, from.y}}, style.colour);
        m_canvas.Write(LegendTextOf(*channel), row, Alignment::Left, palette::kText);
        OffsetRect(&row, 0, height);
    }
}

void CPlotPainter::PaintToolbar(PlotTool selected)
{
    for (int index = 0; index < kPlotToolCount; ++index) {
        const PlotTool tool{index};
        // ButtonAt tests these same rectangles, so a button answers exactly where it is drawn.
        const RECT button = CPlotLayout::Button(tool);
        m_canvas.Fill(button, tool == selected ? palette::kSelection : palette::kPanel);
        m_canvas.Frame(button, tool == selected ? palette::kAccent : palette::kLine);
        for (const Shape& line : ToolSymbol(tool))
            m_canvas.Stroke(Placed(line, CentreOf(button), 1, 1), palette::kText, 1.2);
    }
}

void CPlotPainter::PaintCursor(int x)
{
    const RECT& area = m_layout.Curves();
    m_canvas.Fill(RECT{x, area.top, x + 1, area.bottom}, palette::kMutedText);

    // The texts are collected before any is drawn, because the widest of them sets the width and
    // the place of all rows.
    std::vector<std::pair<std::wstring, COLORREF>> readings;
    int width = 0;
    for (const CPlotChannel* channel : m_drawn) {
        const CScaleLine& xScale = m_layout.ScaleOf(*channel, AxisKind::X);
        const auto outline = OutlineOf(*channel);
        // Taking the minimum below needs at least one point.
        if (outline.empty())
            continue;
        // Nearest means across the screen in pixels, whatever the height of the point. Of two
        // equally near points the earlier one is taken.
        const DataPoint nearest =
            std::ranges::min(outline, {}, [&](DataPoint point) { return std::abs(xScale.PlaceOf(point.x) - x); });
        readings.emplace_back(LegendTextOf(*channel) + L": " +
                                  Reading(nearest.y, m_layout.ScaleOf(*channel, AxisKind::Y)) + L" @ " +
                                  Reading(nearest.x, xScale),
                              channel->GetStyle().colour);
        width = std::max<int>(width, m_canvas.Measure(readings.back().first).cx + 2 * kPadding);
    }

    // The readings lie on the side of the line that faces the centre, which keeps them off the
    // nearer edge. With curves from 0 to 400 and a width of 90, a cursor at 100 puts them at 104,
    // and one at 300 puts them at 206.
    const int left = x < CentreOf(area).x ? x + kPadding : x - kPadding - width;
    RECT row = win::MakeRect(left, area.top + kPadding, width, kRowHeight);
    for (const auto& [text, colour] : readings) {
        m_canvas.Fill(row, palette::kPanel);
        m_canvas.Write(text, row, Alignment::Centre, colour);
        OffsetRect(&row, 0, kRowHeight);
    }
}

} // namespace widgets
