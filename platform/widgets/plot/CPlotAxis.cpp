/*
 * Decides which range an axis shows: the zoom if there is one, else the set range widened to take
 * in the data of the curves drawn on it. Changes are passed to the plot through OnModelChanged(),
 * directly or by way of ResumeTracking(), which also ends the zoom.
 */
#include "platform/widgets/plot/CPlotAxis.h"

#include "platform/widgets/plot/CPlotModel.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

bool IsDrawable(Range range)
{
    constexpr double kFinestShare = 1e-9;
    // isnormal() turns away a zero, infinite or NaN span, the comparison a reversed one. The least
    // span grows with the minimum: at 1,000,000 it must exceed 0.001.
    return std::isnormal(range.Span()) && range.Span() > kFinestShare * std::max(1.0, std::abs(range.minimum));
}

} // namespace

CPlotAxis::CPlotAxis(CPlotModel& plot, AxisKind kind, AxisStyle style)
    : m_plot(plot), m_kind(kind), m_style(std::move(style))
{
}

void CPlotAxis::SetTitle(std::wstring title)
{
    m_style.title = std::move(title);
    m_plot.OnModelChanged();
}

void CPlotAxis::SetVisible(bool visible)
{
    m_style.visible = visible;
    m_plot.OnModelChanged();
}

void CPlotAxis::SetStyle(AxisStyle style)
{
    m_style = std::move(style);
    ResumeTracking();
}

void CPlotAxis::SetRange(double minimum, double maximum)
{
    m_style.range = {minimum, maximum};
    ResumeTracking();
}

void CPlotAxis::ResetAxis()
{
    // Without data the set range stays, and just the zoom ends.
    if (const auto data = GetDataRange())
        m_style.range = MakeShowable(*data);
    ResumeTracking();
}

Range CPlotAxis::GetShownRange() const
{
    if (m_zoom)
        return *m_zoom;
    Range range = m_style.range;
    if (const auto data = GetDataRange())
        range = {std::min(range.minimum, data->minimum), std::max(range.maximum, data->maximum)};
    // A set range that holds all the data is shown exactly as given; a widened one may be rounded
    // outwards.
    return range == m_style.range && IsDrawable(range) ? range : MakeShowable(range);
}

void CPlotAxis::Zoom(Range range)
{
    // This also ends repeated zooming in once the span gets too fine.
    if (!IsDrawable(range))
        return;
    m_zoom = range;
    m_plot.OnModelChanged();
}

void CPlotAxis::ResumeTracking()
{
    m_zoom.reset();
    m_plot.OnModelChanged();
}

std::optional<Range> CPlotAxis::GetDataRange() const
{
    DataBounds bounds;
    for (const CPlotChannel& channel : m_plot.GetChannels()) {
        if (m_plot.IsDrawn(channel) && m_plot.FindAxisOf(channel, m_kind) == this)
            bounds.Include(channel.GetPoints().GetBounds());
    }
    if (bounds.IsEmpty())
        return std::nullopt;
    return m_kind == AxisKind::X ? bounds.x : bounds.y;
}

// A curve fills the width exactly; in height it gets room up to the next round value.
Range CPlotAxis::MakeShowable(Range range) const
{
    if (!IsDrawable(range))
        range = {range.minimum - 1, range.minimum + 1};
    if (m_kind == AxisKind::Y)
        range = RoundOutwards(range);
    // A minimum that is infinite or NaN is still not drawable after the widening, hence the
    // default.
    return IsDrawable(range) ? range : Range{};
}

} // namespace widgets
