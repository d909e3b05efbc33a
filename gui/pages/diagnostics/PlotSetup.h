// A plot's axes and channels as a page's tables give them, and the toolbar hints in the user's language.
#pragma once

#include "platform/widgets/plot/CPlot.h"

#include <span>

class CPage;

/// {L"RampX", L"RAMPXTITLE", widgets::AxisKind::X, 0, 100}
struct PlotAxisRow {
    const wchar_t* name;
    const wchar_t* titleKey;
    widgets::AxisKind kind;
    double minimum = 0;
    double maximum = 100;
    const wchar_t* titleSuffix = L""; ///< after the key's text, as " (%)"
};

/// The trace styles of the channel tables: 0 to 10 a marker of that shape along a visible curve, 11 a dashed line,
/// 12 no markers; anything else leaves the markers as they are.
namespace TraceStyle {
inline constexpr int kDashed = 11;
inline constexpr int kNoMarkers = 12;
inline constexpr int kPlain = 13;
} // namespace TraceStyle

/// A channel of a page's table. Its title is the text of the key, followed by the suffix; without a key, the literal.
struct PlotChannelRow {
    const wchar_t* name;
    const wchar_t* title;
    COLORREF colour;
    const wchar_t* xAxis;
    const wchar_t* yAxis;
    int traceStyle;
    bool visible;
    const wchar_t* titleKey = nullptr;
    const wchar_t* titleSuffix = L"";
};

/// The axis name of the hidden channels that carry a test's settings and tag: no axis has it, so they are never drawn.
inline constexpr wchar_t kNoAxis[] = L"None";

/// Replaces whatever the plot holds by the axes and channels of the tables, in their order; the axes start hidden.
void SetUpPlot(widgets::CPlot& plot, const CPage& page, const wchar_t* titleKey, std::span<const PlotAxisRow> axes,
               std::span<const PlotChannelRow> channels);
/// The same for a plot that only holds a file's points, with no window and no axes.
void SetUpChannels(widgets::CPlotModel& plot, const CPage& page, std::span<const PlotChannelRow> channels);
widgets::ChannelStyle MakeChannelStyle(const PlotChannelRow& row, const CPage& page);

/// Shows the channel and its legend entry, or hides both; a name that the plot lacks throws.
void SetChannelVisible(widgets::CPlotModel& plot, std::wstring_view name, bool visible);
/// Shows the channel exactly while the page's check box is ticked.
void SetChannelVisibleFromCheckBox(widgets::CPlotModel& plot, const CPage& page, std::wstring_view name, int checkBox);
