/*
 * Draws a value bar and pointers along a scale and turns mouse and keyboard input into moves of a
 * pointer. Painting, hit testing and dragging each build a CLayout from the present window size
 * and range, so the place where a pointer is drawn is also the place where it is grabbed. Input
 * runs through BeginHold, MovePointer and then EndHold or CancelHold, which share m_hold and
 * m_picked; m_picked must name a pointer for as long as a hold lasts. Whatever changes the right
 * to move a pointer must go through OnInputRightsChanged, which ends a hold that is no longer
 * allowed.
 */
#include "platform/widgets/CLinearGauge.h"

#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace widgets {
namespace {

constexpr int kPointerHalfWidth = 6;
// The shoulder of a head lies kPointerHalfWidth from its tip, so the smallest height has to stay
// above that.
constexpr int kSmallestPointer = 9;
constexpr int kLargestPointer = 18;
constexpr int kBandThickness = 3;
// More than half the width of a head, so that a pointer at either end of the scale still fits into
// the window.
constexpr int kEndMargin = 9;

} // namespace

// Lays the gauge out once for both orientations. "Across" runs from the side of the pointers over the track and the
// band to the scale: downwards in a horizontal gauge, leftwards in an upright one.
class CLinearGauge::CLayout {
public:
    explicit CLayout(const CLinearGauge& gauge)
        : m_client(gauge.ClientRect()), m_upright(m_client.bottom > m_client.right), m_range(gauge.m_range)
    {
        constexpr int kUprightScaleBreadth = 26;
        const int room = m_upright ? m_client.right - kUprightScaleBreadth : m_client.bottom - CScaleLine::kDepth;
        // A room of 40 gives a track 12 thick, 18 for the pointers and 7 left over; half of that,
        // 3, goes before the pointers, so the track runs from 21 to 33. A room of 20 gives 7 and
        // 10, with nothing left over.
        const int thickness = std::clamp(room / 3, 7, 12);
        m_pointerRoom = std::clamp(room - thickness - kBandThickness, kSmallestPointer, kLargestPointer);
        m_trackStart = m_pointerRoom + std::max(0, room - m_pointerRoom - thickness - kBandThickness) / 2;
        m_trackEnd = m_trackStart + thickness;
    }

    CScaleLine Scale() const
    {
        const int across = m_trackEnd + kBandThickness;
        if (!m_upright)
            return {m_range, {kEndMargin, across}, {m_client.right - 1 - kEndMargin, across}};
        // Across is counted from the right edge here, and the minimum is at the bottom, so that
        // values grow upwards while pixels grow downwards.
        const int x = m_client.right - 1 - across;
        return {m_range, {x, m_client.bottom - 1 - kEndMargin}, {x, kEndMargin}};
    }

    RECT Track(double from, double to) const { return Box(from, to, m_trackStart, m_trackEnd); }
    // One pixel stays free after the track; the stripe fills the two between that and the scale
    // line.
    RECT Band(Range band) const { return Box(band.minimum, band.maximum, m_trackEnd + 1, m_trackEnd + kBandThickness); }
    Shape Mark(double value) const { return {At(value, 0, m_trackStart + 1), At(value, 0, m_trackEnd - 1)}; }

    Shape Head(const GaugePointer& pointer) const
    {
        // The outline is a tip on the track, two shoulders and a flat back. With size 12 the back
        // lies 11.5 before the track and the shoulders 6.
        const double back = m_trackStart - HeightOf(pointer) + 0.5;
        const double shoulder = m_trackStart - kPointerHalfWidth;
        const int half = kPointerHalfWidth - 1;
        const double at = pointer.position;
        return {At(at, 0, m_trackStart), At(at, -half, shoulder), At(at, -half, back), At(at, half, back),
                At(at, half, shoulder)};
    }

    POINT Grip(const GaugePointer& pointer) const
    {
        // A point just inside the back of the head. Pointers of different size at one position
        // therefore have different grips, by which PointerAt tells them apart.
        return ToPoint(At(pointer.position, 0, m_trackStart - HeightOf(pointer) + 3.5));
    }

private:
    int HeightOf(const GaugePointer& pointer) const
    {
        // The constructor keeps m_pointerRoom at kSmallestPointer or more, as std::clamp requires
        // of its upper bound.
        return std::clamp(pointer.size, kSmallestPointer, m_pointerRoom);
    }
    // Only the drawn place is clamped: on a scale up to 100 a position of 120 is drawn at 100 and
    // stays 120 in the pointer.
    int Along(double value) const { return Scale().PixelOf(m_range.Clamp(value)); }

    Spot At(double value, int aside, double across) const
    {
        // The half pixel aims at the middle of the pixel rather than its edge.
        const double along = Along(value) + aside + 0.5;
        return m_upright ? Spot{m_client.right - across, along} : Spot{along, across};
    }

    RECT Box(double from, double to, int nearSide, int farSide) const
    {
        // The ends are sorted because an upright scale, or a bar to the negative side, runs
        // against the pixels. The 1 added takes in the last pixel, so a box from a value to itself
        // is still one pixel long.
        const int first = std::min(Along(from), Along(to));
        const int last = std::max(Along(from), Along(to)) + 1;
        return m_upright ? RECT{m_client.right - farSide, first, m_client.right - nearSide, last}
                         : RECT{first, nearSide, last, farSide};
    }

    RECT m_client;
    bool m_upright;
    Range m_range;
    int m_pointerRoom;
    int m_trackStart;
    int m_trackEnd;
};

int CLinearGauge::Checked(int pointer) const
{
    if (pointer < 0 || pointer >= PointerCount())
        throw CWidgetError(L"The gauge has no pointer " + std::to_wstring(pointer));
    return pointer;
}

void CLinearGauge::SetRange(double minimum, double maximum)
{
    // Positions are not adjusted, even where they now lie beyond the scale.
    m_range = {minimum, maximum};
    Redraw();
}

int CLinearGauge::AddPointer(const GaugePointer& pointer)
{
    m_pointers.push_back(pointer);
    // A new pointer can make the gauge a tab stop and can hide or bring back the numbers of the
    // scale.
    OnInputRightsChanged();
    return PointerCount() - 1;
}

void CLinearGauge::SetPosition(int pointer, double position)
{
    GaugePointer& changed = m_pointers[Checked(pointer)];
    // Values read again on every tick are mostly as they were: only a move is drawn.
    if (changed.known && changed.position == position)
        return;
    changed.position = position;
    // The first value makes the pointer visible and perhaps movable, so tab stop and drawing are
    // brought up to date.
    if (!std::exchange(changed.known, true))
        OnInputRightsChanged();
    PublishValue();
}

void CLinearGauge::ForgetPosition(int pointer)
{
    if (std::exchange(m_pointers[Checked(pointer)].known, false))
        OnInputRightsChanged();
    PublishValue();
}

void CLinearGauge::PublishValue()
{
    // Only pointer 0 is published; while it has no value the text is empty rather than a 0 that
    // could pass for a reading.
    Publish(IsKnown(kValuePointer) ? FormatFixed(GetValue(), 1) : std::wstring());
}

void CLinearGauge::MovePointer(int pointer, double position)
{
    // onPointerMoved is raised even if the position was the same already and SetPosition returned
    // early.
    SetPosition(pointer, position);
    Raise(onPointerMoved, pointer);
}

void CLinearGauge::SetColour(int pointer, COLORREF colour)
{
    if (std::exchange(m_pointers[Checked(pointer)].colour, colour) != colour)
        Redraw();
}

void CLinearGauge::SetMovable(int pointer, bool movable)
{
    m_pointers[Checked(pointer)].movable = movable;
    OnInputRightsChanged();
}

void CLinearGauge::SetInputEnabled(bool enabled)
{
    // Pages pass their rights on as they read the device's state, mostly as they were: only a change is drawn.
    if (std::exchange(m_inputEnabled, enabled) != enabled)
        OnInputRightsChanged();
}

void CLinearGauge::SetBand(double low, double high)
{
    m_band = {low, high};
    Redraw();
}

void CLinearGauge::SetAlertMarks(double low, double high)
{
    m_alerts = {low, high};
    Redraw();
}

void CLinearGauge::ClearBandAndMarks()
{
    m_band.reset();
    m_alerts.reset();
    Redraw();
}

bool CLinearGauge::TakesInput() const
{
    return m_inputEnabled && IsEnabled() && std::ranges::any_of(m_pointers, [](const GaugePointer& pointer) {
               return pointer.movable && pointer.known;
           });
}

bool CLinearGauge::ShowsNumbers() const
{
    // With limits present the search starts at index 1, so a known value alone does not bring up
    // the numbers.
    return PointerCount() == 1 ||
           std::any_of(m_pointers.begin() + 1, m_pointers.end(), [](const GaugePointer& limit) { return limit.known; });
}

void CLinearGauge::OnInputRightsChanged()
{
    SetTabStop(TakesInput());
    // The pick is dropped only after CancelHold, which needs it to move the pointer back and to
    // name it in onRelease.
    if (m_picked && !CanMove(*m_picked)) {
        CancelHold();
        m_picked.reset();
    }
    Redraw();
}

void CLinearGauge::Paint(CCanvas& canvas)
{
    const CLayout layout(*this);
    const RECT track = layout.Track(m_range.minimum, m_range.maximum);
    canvas.Fill(track, palette::kTrack);
    // On a scale of deviations the bar grows from the middle.
    const double origin = m_range.minimum == -m_range.maximum ? 0 : m_range.minimum;
    // On a scale from -50 to 50 a value of -20 fills the stretch between -20 and 0; on one from 0
    // to 100 the bar starts at 0. The frame is drawn afterwards so that the bar does not cover it.
    if (IsKnown(kValuePointer))
        canvas.Fill(layout.Track(origin, GetValue()), GetColour(kValuePointer));
    canvas.Frame(track, HasFocus() ? palette::kAccent : palette::kBorder);
    if (ShowsNumbers())
        layout.Scale().Draw(canvas);
    else
        layout.Scale().DrawLine(canvas);

    if (m_band)
        canvas.Fill(layout.Band(*m_band), palette::kAccent);
    if (m_alerts) {
        canvas.Stroke(layout.Mark(m_alerts->minimum), palette::kAlert, 2);
        canvas.Stroke(layout.Mark(m_alerts->maximum), palette::kAlert, 2);
    }

    // Small heads are painted last and so stay visible on top of larger ones at the same place.
    // The stable sort keeps equal sizes in the order of their indices.
    std::vector<int> largestFirst(m_pointers.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::stable_sort(largestFirst, std::greater(), [&](int index) { return m_pointers[index].size; });
    for (const int index : largestFirst)
        PaintPointer(canvas, layout, index);
}

void CLinearGauge::PaintPointer(CCanvas& canvas, const CLayout& layout, int index) const
{
    const GaugePointer& pointer = m_pointers[index];
    // A value that the user cannot move is shown by its bar alone.
    if (!pointer.known || (index == kValuePointer && !CanMove(index)))
        return;
    canvas.Stroke(layout.Mark(pointer.position), EdgeOf(pointer.colour));
    Shape head = layout.Head(pointer);
    if (m_picked == index) {
        // The first point is repeated to close the outline for Stroke. The fill has to follow, or
        // the accent line would lie over the head.
        head.push_back(head.front());
        canvas.Stroke(head, palette::kAccent, 3);
    }
    canvas.Fill(head, pointer.colour, EdgeOf(pointer.colour));
}

bool CLinearGauge::OnInspect(Topic topic, const Inquiry& inquiry)
{
    const CLayout layout(*this);
    if (topic == Topic::Gauge && inquiry.index == 0) {
        // The answer has no flag for a band or marks that are not set; NAN in their fields says
        // so.
        const Range band = m_band.value_or(Range{NAN, NAN});
        const Range alerts = m_alerts.value_or(Range{NAN, NAN});
        return Answer(inquiry, GaugeState{m_range.minimum, m_range.maximum, layout.Scale().MinimumAt(),
                                          layout.Scale().MaximumAt(), TakesInput(), band.minimum, band.maximum,
                                          alerts.minimum, alerts.maximum, ShowsNumbers()});
    }
    if (topic == Topic::GaugeTick)
        return ShowsNumbers() && AnswerTick(inquiry, layout.Scale());
    if (topic != Topic::GaugePointer || inquiry.index < 0 || inquiry.index >= PointerCount())
        return false;
    const GaugePointer& pointer = m_pointers[inquiry.index];
    return Answer(inquiry, GaugePointerState{pointer.position, pointer.colour, CanMove(inquiry.index),
                                             layout.Grip(pointer), pointer.known});
}

std::optional<int> CLinearGauge::PointerAt(POINT point) const
{
    const CLayout layout(*this);
    const CScaleLine scale = layout.Scale();
    // Of pointers that lie on each other, take the one that is free to move towards the middle.
    const bool lastWins = m_range.FractionOf(scale.ValueAt(point)) < 0.5;

    std::optional<int> nearest;
    double shortest = INFINITY;
    for (int index = 0; index < PointerCount(); ++index) {
        const POINT grip = layout.Grip(m_pointers[index]);
        // Only the distance along the scale decides whether a pointer is in reach, at most 7
        // pixels; a click on the track below a head counts too. The distance to the grip then
        // chooses among those in reach.
        if (!CanMove(index) || std::abs(scale.PixelOf(grip) - scale.PixelOf(point)) > kPointerHalfWidth + 1)
            continue;
        const double distance = std::hypot(grip.x - point.x, grip.y - point.y);
        // If limits 1 and 2 both lie at 10 on a scale from 0 to 100, with equal sizes, 2 is taken;
        // at 90 it is 1.
        if (distance < shortest || (distance == shortest && lastWins)) {
            nearest = index;
            shortest = distance;
        }
    }
    return nearest;
}

void CLinearGauge::OnButtonDown(POINT point)
{
    const auto pointer = PointerAt(point);
    // A click during a key hold is ignored, since a new pick would lose the position to which that
    // hold may have to return.
    if (!pointer || IsHeld())
        return;
    Focus();
    // With the capture, moves and the release of the button arrive here even when the mouse has
    // left the window.
    SetCapture(Handle());
    m_picked = pointer;
    m_lastMouse = point;
    // The pointer does not jump to the mouse; only what the mouse travels moves it.
    m_grabOffset = m_range.Clamp(GetPosition(*pointer)) - CLayout(*this).Scale().ValueAt(point);
    BeginHold(Hold::Mouse);
}

void CLinearGauge::OnDrag(POINT point)
{
    const CScaleLine scale = CLayout(*this).Scale();
    // A mouse that moves only across the scale, or not at all, raises no move. If a pointer at 40
    // was grabbed where the scale reads 41, the offset is -1, and the mouse at 51 puts it at 50.
    if (m_hold == Hold::Mouse && scale.PixelOf(std::exchange(m_lastMouse, point)) != scale.PixelOf(point))
        MovePointer(*m_picked, m_range.Clamp(scale.ValueAt(point) + m_grabOffset));
}

void CLinearGauge::PickNextPointer()
{
    // Starting from -1 makes index 0 the first candidate. The last step comes back to the present
    // pick, so a single movable pointer stays picked, and with none movable nothing changes.
    const int from = m_picked.value_or(-1);
    for (int step = 1; step <= PointerCount(); ++step) {
        if (const int index = (from + step) % PointerCount(); CanMove(index)) {
            m_picked = index;
            return Redraw();
        }
    }
}

std::optional<double> CLinearGauge::PositionForKey(WPARAM key) const
{
    constexpr int kStepsOnScale = 200;
    constexpr int kStepsInPage = 10;
    const double step = m_keyStep.value_or(RoundStepUp(m_range.Span() / kStepsOnScale));
    const double position = GetPosition(*m_picked);
    switch (key) {
    case VK_RIGHT:
    case VK_UP: return position + step;
    case VK_LEFT:
    case VK_DOWN: return position - step;
    case VK_PRIOR: return position + kStepsInPage * step;
    case VK_NEXT: return position - kStepsInPage * step;
    case VK_HOME: return m_range.minimum;
    case VK_END: return m_range.maximum;
    // No position means that the key is not one of the gauge's, so OnKey begins no hold for it.
    default: return std::nullopt;
    }
}

void CLinearGauge::OnKey(WPARAM key)
{
    // During a hold the pick must not change, because onRelease and the way back belong to the
    // pointer that was pressed.
    if (key == VK_SPACE && !IsHeld())
        return PickNextPointer();
    const auto position = m_picked && m_hold != Hold::Mouse ? PositionForKey(key) : std::nullopt;
    if (!position)
        return;
    // Windows repeats WM_KEYDOWN while a key is down; the repeats find the hold begun and raise
    // onPress no second time.
    if (!IsHeld())
        BeginHold(Hold::Key);
    // Asked again because onPress may have taken the focus away, as by opening a dialog; that ends
    // the hold and clears m_picked.
    if (IsHeld())
        MovePointer(*m_picked, m_range.Clamp(*position));
}

void CLinearGauge::BeginHold(Hold hold)
{
    // The state is complete before onPress is raised, since its handler may already cause
    // CancelHold.
    m_hold = hold;
    m_positionBeforeHold = GetPosition(*m_picked);
    Redraw();
    Raise(onPress, *m_picked);
}

void CLinearGauge::CancelHold()
{
    // The move back happens while m_hold is still set, so IsHeld is true in that onPointerMoved.
    // Without a hold the whole method does nothing.
    if (IsHeld() && GetPosition(*m_picked) != m_positionBeforeHold)
        MovePointer(*m_picked, m_positionBeforeHold);
    EndHold();
}

void CLinearGauge::EndHold()
{
    // m_hold is cleared first because ReleaseCapture sends WM_CAPTURECHANGED at once. With the
    // hold still set, that would count as an interruption and undo each finished drag.
    const Hold hold = std::exchange(m_hold, Hold::None);
    if (hold == Hold::Mouse && GetCapture() == Handle())
        ReleaseCapture();
    if (hold != Hold::None)
        Raise(onRelease, *m_picked);
}

win::Result CLinearGauge::OnMessage(const win::Message& message)
{
    switch (message.id) {
    // Keeps the dialog from using the arrow keys to move the focus to another control.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(message.Point()); return 0;
    case WM_MOUSEMOVE: OnDrag(message.Point()); return 0;
    case WM_KEYDOWN: OnKey(message.wParam); return 0;
    case WM_LBUTTONUP:
    case WM_KEYUP:
        // A key that is let go during a drag does not end the drag, nor does the mouse button end
        // a key hold.
        if (m_hold == (message.id == WM_KEYUP ? Hold::Key : Hold::Mouse))
            EndHold();
        return 0;
    case WM_CAPTURECHANGED:
        if (m_hold == Hold::Mouse)
            CancelHold();
        return 0;
    case WM_KILLFOCUS:
        // Must come before the reset, as CancelHold reads m_picked.
        CancelHold();
        m_picked.reset();
        break;
    // CanMove depends on the enabled state, so disabling the window in the middle of a hold
    // cancels it.
    case WM_ENABLE: OnInputRightsChanged(); break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
