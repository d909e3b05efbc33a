/*
 * Draws the plot and turns mouse and keys into zooming, scrolling, a cursor line and moved points.
 * OnMessage hands input to the On... methods, which change the axes and channels of the model;
 * OnModelChanged then drops the cached layout and redraws. A drag lives in m_drag from button down
 * until button up or loss of capture, while m_picked outlasts it so that the arrow keys can go on
 * moving the point. Places on the screen come from a CPlotLayout that is worked out anew when
 * needed, except for inspected points.
 */
#include "platform/widgets/plot/CPlot.h"

#include "platform/widgets/drawing/CCanvas.h"
#include "platform/widgets/plot/CPlotPainter.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr double kZoomStep = 1.5;

Range Scaled(Range range, double factor)
{
    // The middle stays where it is: factor 2 takes the shares -0.5 and 1.5, twice the span.
    return {range.At(0.5 - factor / 2), range.At(0.5 + factor / 2)};
}

Range Shifted(Range range, double share)
{
    return {range.At(share), range.At(1 + share)};
}

// 0 at the minimum of an axis of that kind, 1 at its maximum.
double ShareAt(const RECT& curves, AxisKind kind, POINT point)
{
    // The right and bottom edges of a RECT lie one pixel outside it, hence the - 1: with 101
    // pixels the last one is 100 / 100 = 1. Y counts from the bottom, as pixel rows run downwards.
    return kind == AxisKind::X ? (point.x - curves.left) / (win::Width(curves) - 1.0)
                               : (curves.bottom - 1 - point.y) / (win::Height(curves) - 1.0);
}

RECT BoxBetween(POINT a, POINT b)
{
    // The corners may come in any order. The + 1 takes in the far pixel, so a click without
    // movement gives a box of 1 by 1.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

template <class Items>
bool HasIndex(const Items& items, int index)
{
    return index >= 0 && index < std::ssize(items);
}

} // namespace

void CPlot::OnCreated(bool)
{
    SetTabStop(true);
    m_tooltip.Create(Handle());
    UpdateHints();
    // Publishes a title that was set before there was a window, which OnModelChanged() passes over
    // while Handle() is null.
    OnModelChanged();
}

void CPlot::OnModelChanged()
{
    m_inspectedLayout.reset();
    // Most changes leave the title alone, so it is published when it differs from the last one.
    // Without a window it isn't recorded either, and so stays due.
    if (Handle() && m_publishedTitle != GetTitle()) {
        m_publishedTitle = GetTitle();
        Publish(m_publishedTitle);
    }
    Redraw();
}

void CPlot::ShowToolbar(bool show)
{
    m_toolbar = show;
    // The toolbar goes into Layout(), so a layout kept from before would place the points wrongly.
    m_inspectedLayout.reset();
    UpdateHints();
    Redraw();
}

void CPlot::AddTranslation(std::wstring_view builtInText, const std::wstring& replacement)
{
    // Looked up among the built-in texts and not in m_hints, so a hint can be replaced again
    // later.
    if (const auto hint = std::ranges::find(kPlotToolHints, builtInText); hint != std::end(kPlotToolHints)) {
        const auto index = static_cast<int>(hint - kPlotToolHints);
        m_hints[index] = replacement;
        // Only this tool's text: a page gives each of its hints in turn, and the tools stay where they are. Without
        // the toolbar there is no tool; showing it adds each with its hint.
        TTTOOLINFOW tool = ToolFor(index);
        if (m_toolbar)
            m_tooltip.Send(TTM_UPDATETIPTEXTW, 0, &tool);
    }
}

// The window and uId together name a tool to the tooltip, so an index must give the same uId for
// adding, updating and deleting. The text is a pointer into m_hints, not a copy. The index serves
// as the PlotTool value too.
TTTOOLINFOW CPlot::ToolFor(int index)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = Handle();
    tool.uId = index;
    tool.rect = CPlotLayout::Button(PlotTool{index});
    tool.lpszText = m_hints[index].data();
    return tool;
}

void CPlot::UpdateHints()
{
    for (int index = 0; index < kPlotToolCount; ++index) {
        TTTOOLINFOW tool = ToolFor(index);
        // Deleted first even when it is added again, so that repeated calls don't register a tool
        // twice. Deleting one that isn't there does nothing.
        m_tooltip.Send(TTM_DELTOOLW, 0, &tool);
        if (m_toolbar)
            m_tooltip.Send(TTM_ADDTOOLW, 0, &tool);
    }
}

void CPlot::SavePicture(const std::wstring& path) const
{
    constexpr int kMagnification = 2;
    const RECT client = ClientRect();
    CCanvas canvas({client.right, client.bottom}, palette::kPage, kMagnification);
    // The painter's PaintPlot() leaves out the cursor, zoom box and halo, which Paint() adds for
    // the screen.
    CPlotPainter(*this, canvas, false).PaintPlot();
    canvas.Picture().Save(path);
}

CPlotLayout CPlot::Layout() const
{
    const RECT client = ClientRect();
    CCanvas ruler({}, palette::kPage);
    return {*this, {client.right, client.bottom}, m_toolbar, ruler};
}

void CPlot::Paint(CCanvas& canvas)
{
    constexpr double kHaloRadius = 7;
    CPlotPainter painter(*this, canvas, m_toolbar);
    painter.PaintPlot();
    if (m_toolbar)
        painter.PaintToolbar(m_tool);
    canvas.Frame(canvas.Bounds(), HasFocus() ? palette::kAccent : palette::kLine);

    const RECT& curves = painter.Layout().Curves();
    // Keeps the cursor, box and halo off the axes and toolbar, even when a drag has left the
    // curves.
    canvas.SetClip(curves);
    if (m_cursor)
        painter.PaintCursor(std::clamp<int>(*m_cursor, curves.left, curves.right - 1));
    if (m_drag && m_tool == PlotTool::ZoomBox)
        canvas.Frame(BoxBetween(m_drag->from, m_drag->to), palette::kAccent);
    if (const CPlotChannel* channel = PickedChannel()) {
        Shape halo = Circle(painter.Layout().PlaceOf(*channel, channel->GetPoint(m_picked->point)), kHaloRadius);
        // The first point is repeated at the end to close the outline.
        halo.push_back(halo.front());
        canvas.Stroke(halo, palette::kAccent);
    }
}

void CPlot::ZoomAll(double factor)
{
    // Starts from the shown range, so an axis that was tracking its data is held at the zoomed
    // range from now on, until ResumeTracking().
    for (CPlotAxis& axis : GetAxes())
        axis.Zoom(Scaled(axis.GetShownRange(), factor));
}

void CPlot::UseTool(PlotTool tool)
{
    // The first three act at once and leave m_tool as it is; the others become the tool that later
    // drags use.
    switch (tool) {
    case PlotTool::Resume: return ResumeTracking();
    case PlotTool::ZoomOut: return ZoomAll(kZoomStep);
    case PlotTool::ZoomIn: return ZoomAll(1 / kZoomStep);
    default:
        m_tool = tool;
        m_picked.reset();
        m_cursor.reset();
        if (tool == PlotTool::Cursor)
            m_cursor = ToPoint(CentreOf(Layout().Curves())).x;
        Redraw();
    }
}

void CPlot::OnButtonDown(POINT point)
{
    Focus();
    const CPlotLayout layout = Layout();
    if (const auto tool = layout.ButtonAt(point))
        return UseTool(*tool);

    // Among the curves a tool works on every axis, on an axis on that one alone.
    Drag drag{point, point, layout.Curves(), {}};
    // Layout and model list the axes in the same order, so one index serves both. The range is
    // kept as it was at the press, for OnDrag() and OnButtonUp() to work from.
    for (std::size_t i = 0; i < layout.Axes().size(); ++i) {
        if (PtInRect(&drag.curves, point) || PtInRect(&layout.Axes()[i].area, point))
            drag.axes.push_back({&GetAxes()[i], layout.Axes()[i].scale.GetRange()});
    }
    // A press that hits no draggable point, or one with another tool, also lets go of the point
    // picked before.
    m_picked = m_tool == PlotTool::Select ? DraggablePointAt(layout, point) : std::nullopt;
    if (m_picked || !drag.axes.empty()) {
        // With the capture, moves and the button's release still arrive when the mouse has left
        // the window.
        SetCapture(Handle());
        m_drag = std::move(drag);
        if (m_cursor)
            m_cursor = point.x;
    }
    Redraw();
}

void CPlot::OnDrag(POINT point)
{
    // Windows also sends WM_MOUSEMOVE when the mouse hasn't moved; those would raise
    // onPointDragged again for nothing.
    if (!m_drag || (point.x == m_drag->to.x && point.y == m_drag->to.y))
        return;
    m_drag->to = point;
    Redraw();

    if (m_cursor)
        m_cursor = point.x;
    // A picked point takes the whole movement, and the return keeps the held axes still.
    if (const CPlotChannel* channel = PickedChannel()) {
        const CPlotLayout layout = Layout();
        return MovePickedPoint({layout.ScaleOf(*channel, AxisKind::X).ValueAt(point),
                                layout.ScaleOf(*channel, AxisKind::Y).ValueAt(point)});
    }
    // Each move is measured from the press and applied to the range held then, so rounding doesn't
    // add up and going back to the start restores the range.
    for (const auto& [axis, range] : m_drag->axes) {
        constexpr double kZoomOverWholeAxis = 16;
        const double travelled =
            ShareAt(m_drag->curves, axis->GetKind(), point) - ShareAt(m_drag->curves, axis->GetKind(), m_drag->from);
        // The range moves against the mouse so that the curves follow it: a quarter of the width
        // to the right shows values a quarter of the span lower.
        if (m_tool == PlotTool::Scroll)
            axis->Zoom(Shifted(range, -travelled));
        else if (m_tool == PlotTool::ZoomAxes)
            axis->Zoom(Scaled(range, std::pow(kZoomOverWholeAxis, -travelled)));
    }
}

void CPlot::OnButtonUp()
{
    constexpr int kSmallestBox = 5;
    // Taken out before ReleaseCapture(), which sends WM_CAPTURECHANGED at once: the handler then
    // finds no drag and leaves the point to the lines below.
    const auto drag = std::exchange(m_drag, std::nullopt);
    if (!drag)
        return;
    ReleaseCapture();
    Redraw();
    DropPickedPoint();

    const RECT box = BoxBetween(drag->from, drag->to);
    for (const auto& [axis, range] : drag->axes) {
        const AxisKind kind = axis->GetKind();
        // Judged for each axis by itself: a box 100 wide and 3 high zooms the X axes and leaves
        // the Y axes alone.
        if (m_tool == PlotTool::ZoomBox && (kind == AxisKind::X ? win::Width(box) : win::Height(box)) >= kSmallestBox) {
            const double from = range.At(ShareAt(drag->curves, kind, drag->from));
            const double to = range.At(ShareAt(drag->curves, kind, drag->to));
            axis->Zoom({std::min(from, to), std::max(from, to)});
        }
    }
}

void CPlot::OnKey(WPARAM key)
{
    switch (key) {
    case VK_ADD:
    case VK_OEM_PLUS: return UseTool(PlotTool::ZoomIn);
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return UseTool(PlotTool::ZoomOut);
    case VK_HOME: return UseTool(PlotTool::Resume);
    case VK_NEXT: return PickNextPoint(1);
    case VK_PRIOR: return PickNextPoint(-1);
    case VK_LEFT: return OnArrow(-1, 0);
    case VK_RIGHT: return OnArrow(1, 0);
    case VK_UP: return OnArrow(0, 1);
    case VK_DOWN: return OnArrow(0, -1);
    }
}

void CPlot::OnArrow(int right, int up)
{
    constexpr double kPointStep = 0.01;
    constexpr double kScrollStep = 0.1;
    // The arrows go to the picked point first, then to the cursor, and scroll when there is
    // neither.
    if (const CPlotChannel* channel = PickedChannel()) {
        const auto step = [&](AxisKind kind) {
            // A hundredth of what is shown: 0.6 on an axis from 0 to 60.
            return FindAxisOf(*channel, kind)->GetShownRange().Span() * kPointStep;
        };
        const DataPoint point = channel->GetPoint(m_picked->point);
        MovePickedPoint({point.x + right * step(AxisKind::X), point.y + up * step(AxisKind::Y)});
        // Each key press is a whole move of its own, so the drop is raised right after the drag.
        return DropPickedPoint();
    }
    if (m_cursor) {
        *m_cursor += right;
        return Redraw();
    }
    for (CPlotAxis& axis : GetAxes()) {
        // An axis across the arrow's direction gets 0 and is skipped; zooming it even by nothing
        // would stop its tracking.
        if (const int direction = axis.GetKind() == AxisKind::X ? right : up)
            axis.Zoom(Shifted(axis.GetShownRange(), direction * kScrollStep));
    }
}

std::vector<CPlot::PointIndex> CPlot::DraggablePoints() const
{
    std::vector<PointIndex> points;
    for (std::size_t index = 0; index < GetChannels().size(); ++index) {
        const CPlotChannel& channel = GetChannels()[index];
        if (!channel.GetStyle().draggable || !IsDrawn(channel))
            continue;
        for (int point = 0; point < channel.GetPointCount(); ++point) {
            // The handler is given the point's index without its channel, so its answer holds for
            // every draggable channel.
            if (!canDragPoint || canDragPoint(point))
                points.push_back({index, point});
        }
    }
    return points;
}

std::optional<CPlot::PointIndex> CPlot::DraggablePointAt(const CPlotLayout& layout, POINT point) const
{
    constexpr double kReach = 8;
    std::optional<PointIndex> nearest;
    double shortest = kReach;
    for (const PointIndex& candidate : DraggablePoints()) {
        const CPlotChannel& channel = GetChannels()[candidate.channel];
        const Spot place = layout.PlaceOf(channel, channel.GetPoint(candidate.point));
        const double distance = std::hypot(place.x - point.x, place.y - point.y);
        // Points nearer than 8 pixels count, and of two equally near the first one stays. A point
        // scrolled out of the curves can't be picked.
        if (distance < shortest && PtInRect(&layout.Curves(), ToPoint(place))) {
            nearest = candidate;
            shortest = distance;
        }
    }
    return nearest;
}

// The page may have changed the curves since the point was picked.
CPlotChannel* CPlot::PickedChannel()
{
    // Answers null for a pick that no longer holds, without clearing it, so callers test the
    // result and not m_picked.
    if (!m_picked || m_picked->channel >= GetChannels().size())
        return nullptr;
    CPlotChannel& channel = GetChannels()[m_picked->channel];
    const bool stillThere =
        channel.GetStyle().draggable && IsDrawn(channel) && m_picked->point < channel.GetPointCount();
    return stillThere ? &channel : nullptr;
}

void CPlot::PickNextPoint(int step)
{
    const std::vector<PointIndex> points = DraggablePoints();
    if (points.empty())
        return;
    const auto current = std::ranges::find_if(points, [&](PointIndex point) {
        return m_picked && point.channel == m_picked->channel && point.point == m_picked->point;
    });
    const auto count = std::ssize(points);
    // With nothing picked, either direction starts at the first point. Adding count keeps the
    // remainder from going negative: from 0 of 5 back gives (0 - 1 + 5) % 5 = 4.
    m_picked = points[current == points.end() ? 0 : (current - points.begin() + step + count) % count];
    Redraw();
}

void CPlot::MovePickedPoint(DataPoint to)
{
    // The caller must have found PickedChannel() to be non-null just before.
    CPlotChannel& channel = *PickedChannel();
    const auto shown = [&](AxisKind kind) { return FindAxisOf(channel, kind)->GetShownRange(); };
    // Kept within the shown ranges, so the point can't be moved out of sight.
    channel.SetPoint(m_picked->point, {shown(AxisKind::X).Clamp(to.x), shown(AxisKind::Y).Clamp(to.y)});
    m_pickedHasMoved = true;
    Raise(onPointDragged, std::ref(channel), m_picked->point);
}

void CPlot::DropPickedPoint()
{
    // The flag is cleared before the channel is tested, so a move is reported as dropped at most
    // once, even if its point has vanished since.
    if (CPlotChannel* channel = PickedChannel(); std::exchange(m_pickedHasMoved, false) && channel)
        Raise(onPointDropped, std::ref(*channel), m_picked->point);
}

bool CPlot::InspectPoint(const Inquiry& inquiry)
{
    if (!HasIndex(GetChannels(), inquiry.group))
        return false;
    const CPlotChannel& channel = GetChannels()[inquiry.group];
    if (inquiry.index < 0 || inquiry.index >= channel.GetPointCount())
        return false;
    const DataPoint point = channel.GetPoint(inquiry.index);
    const bool hasAxes = FindAxisOf(channel, AxisKind::X) && FindAxisOf(channel, AxisKind::Y);
    const RECT client = ClientRect();
    // The size is compared here because a new window size doesn't pass through OnModelChanged().
    if (!m_inspectedLayout || m_inspectedSize.cx != client.right || m_inspectedSize.cy != client.bottom) {
        m_inspectedLayout.emplace(Layout());
        m_inspectedSize = {client.right, client.bottom};
    }
    // A channel that lacks an axis has no place in the plot and is answered with the point 0, 0.
    return Answer(inquiry, PlotPointState{point.x, point.y, channel.GetMarkedPoints().contains(inquiry.index),
                                          hasAxes ? ToPoint(m_inspectedLayout->PlaceOf(channel, point)) : POINT{}});
}

bool CPlot::OnInspect(Topic topic, const Inquiry& inquiry)
{
    const int index = inquiry.index;
    if (topic == Topic::PlotAxis && HasIndex(GetAxes(), index)) {
        const AxisStyle& style = GetAxes()[index].GetStyle();
        const CScaleLine scale = Layout().Axes()[index].scale;
        const auto [minimum, maximum] = scale.GetRange();
        PlotAxisState state{{},      {},      scale.IsHorizontal(), style.visible,
                            minimum, maximum, scale.MinimumAt(),    scale.MaximumAt()};
        Copy(style.name, state.name);
        Copy(style.title, state.title);
        return Answer(inquiry, state);
    }
    if (topic == Topic::PlotChannel && HasIndex(GetChannels(), index)) {
        const CPlotChannel& channel = GetChannels()[index];
        PlotChannelState state{{}, {}, channel.GetStyle().colour, channel.GetStyle().visible, channel.GetPointCount()};
        Copy(channel.GetStyle().name, state.name);
        Copy(LegendTextOf(channel), state.title);
        return Answer(inquiry, state);
    }
    if (topic == Topic::PlotTool && m_toolbar && HasIndex(m_hints, index)) {
        PlotToolState state{{}, m_tool == PlotTool{index}, ToPoint(CentreOf(CPlotLayout::Button(PlotTool{index})))};
        Copy(m_hints[index], state.hint);
        return Answer(inquiry, state);
    }
    // An index out of range for the topics above also ends here, and gives false.
    return topic == Topic::PlotPoint && InspectPoint(inquiry);
}

win::Result CPlot::OnMessage(const win::Message& message)
{
    // The tools are registered without TTF_SUBCLASS, so the tooltip learns of the mouse through
    // these relayed messages.
    if (message.id >= WM_MOUSEFIRST && message.id <= WM_MOUSELAST)
        m_tooltip.Relay({Handle(), message.id, message.wParam, message.lParam, 0, {}});

    switch (message.id) {
    // Without this a dialog would take the arrow keys to move the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(message.Point()); return 0;
    case WM_MOUSEMOVE: OnDrag(message.Point()); return 0;
    case WM_LBUTTONUP: OnButtonUp(); return 0;
    case WM_KEYDOWN: OnKey(message.wParam); return 0;
    case WM_CAPTURECHANGED:
        // The capture went elsewhere in the middle of a drag: a moved point is dropped where it
        // is, and a zoom box is given up.
        if (std::exchange(m_drag, std::nullopt))
            DropPickedPoint();
        Redraw();
        return 0;
    case WM_KILLFOCUS:
        // Before the reset, as the drop needs m_picked to find its channel.
        DropPickedPoint();
        m_picked.reset();
        break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
