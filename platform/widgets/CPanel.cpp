/*
 * Sets up a label as a title bar and derives the bar's background from the title's colour.
 */
#include "platform/widgets/CPanel.h"

namespace widgets {

CPanel::CPanel()
{
    SetTextStyle({.points = 10, .bold = true});
    SetAlignment(Alignment::Centre);
    SetColour(palette::kAccent);
}

void CPanel::SetColour(COLORREF colour)
{
    SetTextColour(colour);
    SetBackColour(Mix(colour, palette::kPage, 0.9));
}

} // namespace widgets
