/*
 * Fits a two-position switch into the middle of its client area and puts the thumb at one end of
 * the slot or the other.
 */
#include "platform/widgets/CToggleSwitch.h"

#include <algorithm>

namespace widgets {

void CToggleSwitch::OnCreated(bool placeholderWasEnabled)
{
    CSwitch::OnCreated(placeholderWasEnabled);
    // Must follow the base call, which turns input on whatever the placeholder was.
    SetInputEnabled(placeholderWasEnabled);
}

void CToggleSwitch::PutOnAtLeft()
{
    m_onAtLeft = true;
    Redraw();
}

RECT CToggleSwitch::Slot() const
{
    constexpr LONG kTallest = 18;
    constexpr LONG kWidest = 38;
    const RECT client = ClientRect();
    // Rounded down to an even number, so that half of it is a whole radius: a width of 20 gives
    // 13, then 12.
    const LONG height = std::min({client.bottom, client.right * 2 / 3, kTallest}) / 2 * 2;
    const LONG width = std::min(client.right, kWidest);
    return win::MakeRect((client.right - width) / 2, (client.bottom - height) / 2, width, height);
}

POINT CToggleSwitch::PlaceOf(int position) const
{
    const RECT slot = Slot();
    const int radius = win::Height(slot) / 2;
    return {(position != 0) == m_onAtLeft ? slot.left + radius : slot.right - radius, slot.top + radius};
}

} // namespace widgets
