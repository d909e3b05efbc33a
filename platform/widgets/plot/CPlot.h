// The plot window, for curves over time and X-Y curves alike. Its contents and files are those of CPlotModel.
//
//     m_plot.Create(Handle(), IDC_PLOT);
//     m_plot.AddXAxis({L"Time", timeTitle, {0, 60}});
//     m_plot.AddYAxis({L"Percent", percentTitle, {0, 100}});
//     m_plot.AddChannel({L"Position", positionTitle, RGB(255, 10, 10)}).AddPoint(0, 50);
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/plot/CPlotLayout.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "platform/widgets/plot/PlotTool.h"
#include "platform/window/CTooltip.h"

namespace widgets {

// Keys: + and - zoom, the arrows scroll, Home resumes. Page Up and Page Down pick a draggable point, and the arrows
// then move that.
class CPlot : public CWidget, public CPlotModel {
public:
    // The user has moved a point of a draggable channel, which now holds the new place; the handler may correct it.
    std::function<void(CPlotChannel& channel, int index)> onPointDragged;
    // The user has let go of it.
    std::function<void(CPlotChannel& channel, int index)> onPointDropped;
    // Says which points of a draggable channel may be moved; all of them while it is unset.
    std::function<bool(int index)> canDragPoint;

    void ShowToolbar(bool show);
    // Replaces one of kPlotToolHints; any other text is ignored.
    void AddTranslation(std::wstring_view builtInText, const std::wstring& replacement);

    // A BMP file (PNG if the path says so) of the plot, fine enough to print and always without toolbar and cursor.
    // The window may be hidden. Throws CWidgetError.
    void SavePicture(const std::wstring& path) const;

protected:
    void OnCreated(bool placeholderWasEnabled) override;
    void OnModelChanged() override;
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    struct PointIndex {
        std::size_t channel;
        int point;
    };
    struct HeldAxis {
        CPlotAxis* axis;
        Range range;
    };
    struct Drag {
        POINT from;
        POINT to;
        RECT curves;
        std::vector<HeldAxis> axes; // as they were when it began
    };

    CPlotLayout Layout() const;
    void UpdateHints();
    TTTOOLINFOW ToolFor(int index);
    bool InspectPoint(const Inquiry& inquiry);

    void UseTool(PlotTool tool);
    void ZoomAll(double factor);
    void OnButtonDown(POINT point);
    void OnDrag(POINT point);
    void OnButtonUp();
    void OnKey(WPARAM key);
    void OnArrow(int right, int up);

    std::vector<PointIndex> DraggablePoints() const;
    std::optional<PointIndex> DraggablePointAt(const CPlotLayout& layout, POINT point) const;
    CPlotChannel* PickedChannel();
    void PickNextPoint(int step);
    void MovePickedPoint(DataPoint to);
    void DropPickedPoint();

    bool m_toolbar = true;
    std::vector<std::wstring> m_hints{std::begin(kPlotToolHints), std::end(kPlotToolHints)};
    win::CTooltip m_tooltip;
    std::wstring m_publishedTitle;

    PlotTool m_tool = PlotTool::Select;
    std::optional<Drag> m_drag;
    std::optional<PointIndex> m_picked;
    bool m_pickedHasMoved = false;
    std::optional<int> m_cursor;
    // The layout that inspected points were placed by, until the model or the size changes: an inspection asks for
    // one point at a time, and laying out measures every text.
    std::optional<CPlotLayout> m_inspectedLayout;
    SIZE m_inspectedSize{};
};

} // namespace widgets
