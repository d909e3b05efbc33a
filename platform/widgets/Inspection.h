// The window message with which code outside the module, such as a test, reads what a widget shows.
//
// Every widget has its value as its window text: the text of a label, box, panel or display, the number of a spin
// edit, gauge, knob or thermometer, "1" or "0" for a LED (lit) and a toggle switch (on), the position of a slider
// switch, the path of an image, the title of a plot. The rest is asked for with Inspect and InspectAll:
//
//     Inspect<LedState>(led)->colour;    InspectAll<GaugePointerState>(gauge)[2].at;
//     InspectAll<PlotPointState>(plot, *FindPlotChannel(plot, L"Position"));    InspectAll<GridCellState>(grid, row);
//
// The answers are plain data and this header needs no library. Like a list view's messages, it works within one
// process only. Points are in the client coordinates of the window that takes the mouse messages: the widget's own,
// or for a grid its list view.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

namespace widgets {

// In capitals, as the resource compiler writes it in the dialog templates that hold places of widgets (Page.rc2).
constexpr wchar_t kWidgetWindowClass[] = L"WIDGET";

// wParam: the Topic; lParam: an Inquiry. Answers TRUE when the widget has filled in the state.
constexpr UINT kInspectMessage = WM_APP + 0x1157;

enum class Topic : WPARAM {
    Led,
    Label,
    Switch,
    Spin,
    Gauge,
    GaugePointer,
    GaugeTick,
    PlotAxis,
    PlotChannel,
    PlotPoint,
    PlotTool,
    Grid,
    GridCell
};

struct Inquiry {
    int group; // the channel of a plot point, the row of a grid cell
    int index;
    void* state;
};

// Longer texts are cut.
using StateText = wchar_t[512];

struct LedState {
    static constexpr Topic kTopic = Topic::Led;
    bool lit;
    COLORREF colour;
};

struct LabelState {
    static constexpr Topic kTopic = Topic::Label;
    COLORREF textColour; // as drawn: grey while the label is disabled
    COLORREF backColour;
    bool highlighted;
    bool clickable;
    bool link;  // active or not
    int points; // of the text's font, as set; a text too long for its place may be drawn smaller
    bool bold;
};

// One for each position of a toggle switch (0 off, 1 on) or a slider switch.
struct SwitchPositionState {
    static constexpr Topic kTopic = Topic::Switch;
    bool selected;
    bool takesInput;
    StateText caption;
    POINT at;
};

struct SpinState {
    static constexpr Topic kTopic = Topic::Spin;
    double value;
    double minimum;
    double maximum;
    double step;
    double pageStep;
};

// Of a linear gauge or a thermometer.
struct GaugeState {
    static constexpr Topic kTopic = Topic::Gauge;
    double minimum;
    double maximum;
    POINT minimumAt;
    POINT maximumAt;
    bool takesInput;
    double bandLow, bandHigh; // these four are NaN until they are set
    double alertLow, alertHigh;
    bool numbered; // false while the scale is drawn without its numbers
};

struct GaugePointerState {
    static constexpr Topic kTopic = Topic::GaugePointer;
    double position;
    COLORREF colour;
    bool movable;
    POINT at;   // where the mouse takes hold of it
    bool known; // false while it holds no value: it is then not drawn
};

// One for each number that the scale of a linear gauge or a thermometer shows, in the order of the scale; none while
// it is drawn without its numbers.
struct GaugeTickState {
    static constexpr Topic kTopic = Topic::GaugeTick;
    double value;
    StateText label;
};

struct PlotAxisState {
    static constexpr Topic kTopic = Topic::PlotAxis;
    StateText name;
    StateText title;
    bool isX;
    bool visible;
    double minimum; // as shown
    double maximum;
    POINT minimumAt;
    POINT maximumAt;
};

struct PlotChannelState {
    static constexpr Topic kTopic = Topic::PlotChannel;
    StateText name;
    StateText title;
    COLORREF colour;
    bool visible;
    int pointCount;
};

struct PlotPointState {
    static constexpr Topic kTopic = Topic::PlotPoint;
    double x;
    double y;
    bool marked;
    POINT at; // (0, 0) in a channel that has no axes
};

// One for each toolbar button, in the order of PlotTool; none while the toolbar is hidden.
struct PlotToolState {
    static constexpr Topic kTopic = Topic::PlotTool;
    StateText hint;
    bool selected;
    POINT at;
};

struct GridState {
    static constexpr Topic kTopic = Topic::Grid;
    int rowCount; // with the heading row 0
    int columnCount;
    int currentRow;
    HWND listView;
};

struct GridCellState {
    static constexpr Topic kTopic = Topic::GridCell;
    StateText text;
    POINT at;
};

// Nothing when the window is no such widget or has no such element.
template <class State>
std::optional<State> Inspect(HWND widget, int index = 0, int group = 0)
{
    State state{};
    Inquiry inquiry{group, index, &state};
    if (!SendMessageW(widget, kInspectMessage, static_cast<WPARAM>(State::kTopic), reinterpret_cast<LPARAM>(&inquiry)))
        return std::nullopt;
    return state;
}

template <class State>
std::vector<State> InspectAll(HWND widget, int group = 0)
{
    std::vector<State> states;
    while (const auto state = Inspect<State>(widget, static_cast<int>(states.size()), group))
        states.push_back(*state);
    return states;
}

inline std::optional<int> FindPlotChannel(HWND plot, const wchar_t* name)
{
    for (int index = 0; const auto channel = Inspect<PlotChannelState>(plot, index); ++index) {
        if (lstrcmpiW(channel->name, name) == 0)
            return index;
    }
    return std::nullopt;
}

} // namespace widgets
