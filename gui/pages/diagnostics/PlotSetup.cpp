/*
 * Turns a page's constant tables into a plot's title, axes, channels and translated toolbar hints.
 * SetUpPlot does the whole job for a plot on screen and shares SetUpChannels with models that only
 * hold points. Both look up texts through the page, and the visibility helpers later find a
 * channel by its table name.
 */
#include "gui/pages/diagnostics/PlotSetup.h"

#include "gui/pages/common/CPage.h"

namespace {

// The plot's own hints, and the keys of their translations.
constexpr std::pair<std::wstring_view, const wchar_t*> kToolbarHints[] = {
    {L"Scroll (Axes)", L"SCROLLICON"},   {L"Resume All (Tracking)", L"RESUMEALL"},
    {L"Zoom (Axes)", L"ZOOMAXES"},       {L"Zoom Out All Axes", L"ZOOMOUTALL"},
    {L"Zoom In All Axes", L"ZOOMINALL"}, {L"Select", L"CURSORSELECT"},
    {L"Zoom Box", L"ZOOMBOX"},           {L"Cursor", L"CURSOR"},
};

constexpr int kLastMarkerStyle = 10;

} // namespace

widgets::ChannelStyle MakeChannelStyle(const PlotChannelRow& row, const CPage& page)
{
    widgets::ChannelStyle style{
        .name = row.name,
        .title = row.titleKey ? page.Text(row.titleKey) + row.titleSuffix : row.title,
        .colour = row.colour,
        .xAxis = row.xAxis,
        .yAxis = row.yAxis,
        .visible = row.visible,
    };
    // The remainder wraps a style beyond the last marker shape round to the first ones. A channel
    // that starts hidden also starts without markers.
    if (row.traceStyle >= 0 && row.traceStyle <= kLastMarkerStyle) {
        style.markerShape = row.traceStyle % widgets::kMarkerShapeCount;
        style.markers = row.visible;
    } else if (row.traceStyle == TraceStyle::kDashed) {
        style.dashed = true;
    }
    return style;
}

void SetUpChannels(widgets::CPlotModel& plot, const CPage& page, std::span<const PlotChannelRow> channels)
{
    // Removing the old channels lets a page call this again without duplicates, but their points
    // go with them.
    plot.RemoveAllChannels();
    for (const PlotChannelRow& row : channels)
        plot.AddChannel(MakeChannelStyle(row, page));
}

void SetUpPlot(widgets::CPlot& plot, const CPage& page, const wchar_t* titleKey, std::span<const PlotAxisRow> axes,
               std::span<const PlotChannelRow> channels)
{
    plot.SetTitle(page.Text(titleKey));
    // Axes are added only to a plot that has none, so a repeated call renews the title and
    // channels and keeps the existing axes with their titles and ranges.
    if (plot.GetAxes().empty()) {
        for (const PlotAxisRow& row : axes) {
            widgets::AxisStyle style{
                row.name, page.Text(row.titleKey) + row.titleSuffix, {row.minimum, row.maximum}, false};
            row.kind == widgets::AxisKind::X ? plot.AddXAxis(std::move(style)) : plot.AddYAxis(std::move(style));
        }
    }
    SetUpChannels(plot, page, channels);
    for (const auto& [builtIn, key] : kToolbarHints)
        plot.AddTranslation(builtIn, page.Text(key));
}

void SetChannelVisible(widgets::CPlotModel& plot, std::wstring_view name, bool visible)
{
    plot.GetChannel(name).SetVisible(visible);
}

void SetChannelVisibleFromCheckBox(widgets::CPlotModel& plot, const CPage& page, std::wstring_view name, int checkBox)
{
    SetChannelVisible(plot, name, page.Item(checkBox).IsChecked());
}
