#include "gui/pages/health/CHistogramPlot.h"

#include "platform/widgets/plot/CPlot.h"

namespace {
constexpr const wchar_t* kXAxis = L"Samples";
constexpr const wchar_t* kYAxis = L"SamplePerc";
} // namespace

void CHistogramPlot::Create(CPage& page, int id, const HistogramPlotSettings& settings,
                            std::span<const HistogramChannel> channels)
{
    m_plot = &CGlobalSupport::CreatePlot(page, id);
    m_plot->SetTitle(page.Text(settings.titleKey));
    m_plot->AddXAxis(
        {kXAxis, page.Text(settings.xTitleKey) + settings.xTitleSuffix, {settings.xMinimum, settings.xMaximum}});
    m_plot->AddYAxis({kYAxis, page.Text(L"PERCSAMPLES"), {0, 100}});
    for (const HistogramChannel& channel : channels)
        m_plot->AddChannel({.name = channel.name,
                            .title = page.Text(channel.titleKey),
                            .colour = channel.colour,
                            .xAxis = kXAxis,
                            .yAxis = kYAxis,
                            .visible = channel.visible,
                            .bars = true});
}

void CHistogramPlot::SetXTitle(const std::wstring& title) const
{
    m_plot->GetXAxis(kXAxis).SetTitle(title);
}

void CHistogramPlot::SetXRange(double minimum, double maximum) const
{
    m_plot->GetXAxis(kXAxis).SetRange(minimum, maximum);
}

void CHistogramPlot::ShowChannel(const wchar_t* name, bool show) const
{
    m_plot->GetChannel(name).SetVisible(show);
}

void CHistogramPlot::Clear() const
{
    m_plot->ClearData();
}

void CHistogramPlot::Clear(const wchar_t* channel) const
{
    m_plot->GetChannel(channel).ClearPoints();
}

void CHistogramPlot::Draw(const wchar_t* channel, const std::vector<CurvePoint>& curve) const
{
    widgets::CPlotChannel& points = m_plot->GetChannel(channel);
    for (const CurvePoint& point : curve)
        points.AddPoint(point.x, point.y);
}
