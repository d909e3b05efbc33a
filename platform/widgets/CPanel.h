// A title bar across a page or a group.
#pragma once

#include "platform/widgets/CLabel.h"

namespace widgets {

// The title is the window's text.
class CPanel : public CLabel {
public:
    CPanel();
    // The title takes the colour and the bar a tint of it: red makes a warning.
    void SetColour(COLORREF colour);
};

} // namespace widgets
