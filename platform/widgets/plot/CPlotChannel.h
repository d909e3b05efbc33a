// One named curve of a plot: its looks and its points.
#pragma once

#include "platform/widgets/plot/CPointSeries.h"

#include <windows.h>

#include <set>
#include <string>

namespace widgets {

class CPlotModel;

constexpr int kMarkerShapeCount = 12;

// A row of a page's channel table: {L"Position", Text(L"POS"), RGB(255, 10, 10), L"Time", L"Percent"}.
struct ChannelStyle {
    std::wstring name{};  // empty: "Channel 1", "Channel 2" ... by position
    std::wstring title{}; // in the legend; empty: the name
    COLORREF colour = RGB(0, 0, 192);
    std::wstring xAxis{}; // empty: the first axis; a name that no axis has ("None"): never drawn
    std::wstring yAxis{};
    int markerShape = 0;  // 0 to kMarkerShapeCount - 1
    bool markers = false; // along the whole curve, thinned out where it is dense
    bool visible = true;  // the curve and its legend entry
    int lineWidth = 2;
    bool dashed = false;
    bool draggable = false; // see CPlot::onPointDragged
    // Each point a bar up from 0 that reaches halfway to its neighbours, for counts in bins; the bars of channels
    // shown side by side share their width.
    bool bars = false;
};

class CPlotChannel {
public:
    CPlotChannel(CPlotModel& plot, ChannelStyle style);
    CPlotChannel(const CPlotChannel&) = delete;

    const ChannelStyle& GetStyle() const { return m_style; }
    void SetStyle(ChannelStyle style);
    void SetTitle(std::wstring title);
    void SetVisible(bool visible);
    void ShowMarkers(bool show);

    // An index that names no point throws CWidgetError.
    int GetPointCount() const { return static_cast<int>(m_points.Size()); }
    DataPoint GetPoint(int index) const;
    double GetPointX(int index) const { return GetPoint(index).x; }
    double GetPointY(int index) const { return GetPoint(index).y; }
    const CPointSeries& GetPoints() const { return m_points; }

    void AddPoint(double x, double y);
    void SetPoint(int index, DataPoint point);
    void SetPointX(int index, double x) { SetPoint(index, {x, GetPointY(index)}); }
    void SetPointY(int index, double y) { SetPoint(index, {GetPointX(index), y}); }
    // These two also remove the marks.
    void SetPoints(CPointSeries points);
    void ClearPoints() { SetPoints({}); }

    // A curve with marked points shows markers there and nowhere else, whatever its style says.
    void MarkPoint(int index);
    const std::set<int>& GetMarkedPoints() const { return m_marked; }

private:
    void CheckIndex(int index) const;

    CPlotModel& m_plot;
    ChannelStyle m_style;
    CPointSeries m_points;
    std::set<int> m_marked;
};

} // namespace widgets
