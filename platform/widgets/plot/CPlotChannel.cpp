/*
 * Changes a curve's looks and points, and calls OnModelChanged on the plot once the new state is
 * in place. The methods that take an index run CheckIndex before they touch the points, so a bad
 * index throws with nothing changed and nothing reported.
 */
#include "platform/widgets/plot/CPlotChannel.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/plot/CPlotModel.h"

namespace widgets {

CPlotChannel::CPlotChannel(CPlotModel& plot, ChannelStyle style) : m_plot(plot), m_style(std::move(style)) {}

void CPlotChannel::SetStyle(ChannelStyle style)
{
    m_style = std::move(style);
    m_plot.OnModelChanged();
}

void CPlotChannel::SetTitle(std::wstring title)
{
    m_style.title = std::move(title);
    m_plot.OnModelChanged();
}

void CPlotChannel::SetVisible(bool visible)
{
    m_style.visible = visible;
    m_plot.OnModelChanged();
}

void CPlotChannel::ShowMarkers(bool show)
{
    m_style.markers = show;
    m_plot.OnModelChanged();
}

void CPlotChannel::CheckIndex(int index) const
{
    if (index < 0 || index >= GetPointCount())
        throw CWidgetError(L"The channel " + m_style.name + L" has no point " + std::to_wstring(index));
}

DataPoint CPlotChannel::GetPoint(int index) const
{
    CheckIndex(index);
    return m_points[index];
}

void CPlotChannel::AddPoint(double x, double y)
{
    m_points.Append({x, y});
    m_plot.OnModelChanged();
}

void CPlotChannel::SetPoint(int index, DataPoint point)
{
    CheckIndex(index);
    m_points.Replace(index, point);
    m_plot.OnModelChanged();
}

void CPlotChannel::SetPoints(CPointSeries points)
{
    m_points = std::move(points);
    // The marks are indices into the old points. Kept, they could name points that the new series
    // lacks, and GetPoint would throw for them when the markers are placed.
    m_marked.clear();
    m_plot.OnModelChanged();
}

void CPlotChannel::MarkPoint(int index)
{
    CheckIndex(index);
    m_marked.insert(index);
    m_plot.OnModelChanged();
}

} // namespace widgets
