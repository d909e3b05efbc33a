#include "gui/pages/configuration/CurvePlot.h"

namespace curve_plot {
namespace {

constexpr COLORREF kCurveColour = RGB(0, 0, 255);

struct Translation {
    const wchar_t* key;
    std::wstring_view builtIn;
};

constexpr Translation kToolTexts[] = {
    {L"SCROLLICON", L"Scroll (Axes)"},   {L"RESUMEALL", L"Resume All (Tracking)"},
    {L"ZOOMAXES", L"Zoom (Axes)"},       {L"ZOOMOUTALL", L"Zoom Out All Axes"},
    {L"ZOOMINALL", L"Zoom In All Axes"}, {L"CURSORSELECT", L"Select"},
    {L"ZOOMBOX", L"Zoom Box"},           {L"CURSOR", L"Cursor"},
};

} // namespace

void SetUp(widgets::CPlotModel& plot, const CPage& page, bool draggable)
{
    plot.SetTitle(page.Text(L"IDC_STATICCHARCURVE"));
    plot.AddXAxis({L"Input", page.Text(L"IDC_STATICINPUTSIG"), {0, 100}});
    plot.AddYAxis({L"Output", page.Text(L"IDC_STATICOUTPUTSIG"), {0, 100}});
    plot.AddChannel({.name = kChannel,
                     .title = kChannel,
                     .colour = kCurveColour,
                     .xAxis = L"Input",
                     .yAxis = L"Output",
                     .markers = true,
                     .draggable = draggable});
}

widgets::CPlot& Create(CPage& page, int id, bool draggable)
{
    widgets::CPlot& plot = CGlobalSupport::CreatePlot(page, id);
    SetUp(plot, page, draggable);
    for (const auto& [key, builtIn] : kToolTexts)
        plot.AddTranslation(builtIn, page.Text(key));
    if (draggable)
        plot.canDragPoint = [](int index) { return index > 0 && index < kPoints - 1; };
    return plot;
}

void Show(widgets::CPlot& plot, const widgets::CPointSeries& points)
{
    plot.GetChannel(kChannel).SetPoints(points);
    plot.ResetAxes();
}

} // namespace curve_plot
