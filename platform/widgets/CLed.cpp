/*
 * Draws a filled circle that shows m_colour in full when lit and mixed into the track colour when
 * not, and publishes the lit state as "1" or "0".
 */
#include "platform/widgets/CLed.h"

#include "platform/widgets/drawing/CCanvas.h"

#include <algorithm>

namespace widgets {

void CLed::OnCreated(bool placeholderWasEnabled)
{
    SetColour(placeholderWasEnabled ? RGB(0, 255, 0) : RGB(128, 128, 128));
    SetLit(true);
}

void CLed::SetColour(COLORREF colour)
{
    if (std::exchange(m_colour, colour) != colour)
        Redraw();
}

void CLed::SetLit(bool lit)
{
    m_lit = lit;
    Publish(std::to_wstring(lit));
}

Shape CLed::Outline(const RECT& bounds) const
{
    // The bounds are taken to start at 0,0. A window of 30 by 20 gives a radius of 9, one pixel
    // short of the edge.
    return Circle(CentreOf(bounds), std::min(bounds.right, bounds.bottom) / 2.0 - 1);
}

void CLed::Paint(CCanvas& canvas)
{
    const COLORREF fill = m_lit ? m_colour : Mix(m_colour, palette::kTrack, 0.8);
    canvas.Fill(Outline(canvas.Bounds()), fill, m_lit ? EdgeOf(fill) : palette::kBorder);
}

bool CLed::OnInspect(Topic topic, const Inquiry& inquiry)
{
    return topic == Topic::Led && inquiry.index == 0 && Answer(inquiry, LedState{m_lit, m_colour});
}

} // namespace widgets
