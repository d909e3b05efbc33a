/*
 * Turns a label into a framed box by styling it at construction.
 */
#include "platform/widgets/CEditBox.h"

namespace widgets {

CEditBox::CEditBox()
{
    SetTextStyle({.bold = true});
    SetAlignment(Alignment::Centre);
    SetBackColour(palette::kPanel);
    SetBorder(true);
}

} // namespace widgets
