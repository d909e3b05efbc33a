// A box that shows a text read from the device, bold and centred; the user cannot type into it.
#pragma once

#include "platform/widgets/CLabel.h"

namespace widgets {

class CEditBox : public CLabel {
public:
    CEditBox();
};

} // namespace widgets
