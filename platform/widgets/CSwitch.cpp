/*
 * Keeps one selected position and a flag for whether it is known, and turns mouse presses and keys
 * into selections. Code and user both end in Select, which clamps, stores and publishes; the
 * user's way leads through SelectForUser, which alone goes on to OnUserChanged. The derived class
 * decides where the positions lie and which one a click or an arrow key means.
 */
#include "platform/widgets/CSwitch.h"

#include "platform/widgets/drawing/CCanvas.h"

#include <algorithm>

namespace widgets {

void CSwitch::OnCreated(bool)
{
    SetInputEnabled(true);
    Publish({});
}

void CSwitch::SetInputEnabled(bool enabled)
{
    m_inputEnabled = enabled;
    SetTabStop(enabled);
    Redraw();
}

void CSwitch::Select(int position)
{
    // With three positions, 7 becomes 2 and -4 becomes 0. The outer max comes last, so that a
    // count of 0 gives 0 and not -1.
    const int selected = std::max(0, std::min(position, PositionCount() - 1));
    // Without the test of m_known a first Select(0) would be dropped, as m_position starts at 0.
    if (m_known && selected == m_position)
        return;
    m_position = selected;
    m_known = true;
    Publish(std::to_wstring(m_position));
}

void CSwitch::Deselect()
{
    // m_position stays as it was, so Space goes on from there: after Deselect at 1 of three
    // positions it selects 2.
    m_known = false;
    Publish({});
}

void CSwitch::SelectForUser(int position)
{
    const int before = m_position;
    const bool known = m_known;
    Select(position);
    // Choosing the very position that was held before Deselect counts as a change too.
    if (m_position != before || !known)
        OnUserChanged();
}

void CSwitch::PaintSlot(CCanvas& canvas, const RECT& slot) const
{
    const double radius = std::min(win::Width(slot), win::Height(slot)) / 2.0 - 0.5;
    canvas.Fill(RoundedBox(slot, radius), HasFocus() ? palette::kSelection : palette::kTrack,
                HasFocus() ? palette::kAccent : palette::kBorder);

    if (!m_known)
        return;
    const POINT place = PlaceOf(m_position);
    const bool upright = win::Height(slot) > win::Width(slot);
    // Centred across the slot, so the thumb follows PlaceOf along the longer side only.
    const Spot thumb{upright ? CentreOf(slot).x : place.x, upright ? place.y : CentreOf(slot).y};
    const COLORREF colour = TakesInput() ? palette::kAccent : IsEnabled() ? palette::kMutedText : palette::kDisabled;
    canvas.Fill(Circle(thumb, radius - 1.5), colour);
}

bool CSwitch::OnInspect(Topic topic, const Inquiry& inquiry)
{
    if (topic != Topic::Switch || inquiry.index < 0 || inquiry.index >= PositionCount())
        return false;
    SwitchPositionState state{m_known && inquiry.index == m_position, TakesInput(), {}, PlaceOf(inquiry.index)};
    Copy(CaptionOf(inquiry.index), state.caption);
    return Answer(inquiry, state);
}

void CSwitch::OnKey(WPARAM key)
{
    if (key == VK_SPACE)
        SelectForUser(m_position + 1 < PositionCount() ? m_position + 1 : 0);
    else if (key == VK_LEFT || key == VK_UP)
        SelectForUser(PositionForArrow(-1));
    else if (key == VK_RIGHT || key == VK_DOWN)
        SelectForUser(PositionForArrow(1));
}

win::Result CSwitch::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (TakesInput()) {
            Focus();
            SelectForUser(PositionForClick(message.Point()));
        }
        return 0;
    case WM_KEYDOWN:
        // A key held down moves the switch once; its repeats would otherwise flip a toggle to and
        // fro.
        if (TakesInput() && !(HIWORD(message.lParam) & KF_REPEAT))
            OnKey(message.wParam);
        return 0;
    default: return CWidget::OnMessage(message);
    }
}

} // namespace widgets
