// One named axis of a plot: the range that its page gave it, and the range that it shows.
#pragma once

#include "platform/widgets/Scale.h"

#include <optional>
#include <string>

namespace widgets {

class CPlotModel;

enum class AxisKind { X, Y };

// {L"Time", Text(L"TIME"), {0, 75}}
struct AxisStyle {
    std::wstring name{};
    std::wstring title{};
    Range range{};
    bool visible = true;
};

class CPlotAxis {
public:
    CPlotAxis(CPlotModel& plot, AxisKind kind, AxisStyle style);
    CPlotAxis(const CPlotAxis&) = delete;

    AxisKind GetKind() const { return m_kind; }
    const AxisStyle& GetStyle() const { return m_style; }
    void SetTitle(std::wstring title);
    void SetVisible(bool visible);

    // These end the user's zoom.
    void SetStyle(AxisStyle style);
    void SetRange(double minimum, double maximum);
    void SetSpan(double span) { SetRange(m_style.range.minimum, m_style.range.minimum + span); }
    // Fits the range to the visible curves on this axis; without any points it stays as it is.
    void ResetAxis();

    // The user's zoom if there is one; else the axis tracks: its range, widened to take in every visible point.
    Range GetShownRange() const;
    // A range too narrow or too wide to be drawn is ignored.
    void Zoom(Range range);
    void ResumeTracking();

private:
    std::optional<Range> GetDataRange() const;
    Range MakeShowable(Range range) const;

    CPlotModel& m_plot;
    AxisKind m_kind;
    AxisStyle m_style;
    std::optional<Range> m_zoom;
};

} // namespace widgets
