// The dial that shows where the positioner's gain rotary switch stands, as the DIP switch and gains pages draw it.
#pragma once

#include "gui/pages/common/CPage.h"
#include "platform/widgets/CKnob.h"

namespace gain_dial {

widgets::CKnob& Create(CPage& page, int id);
/// From the model; position 0 is switch letter A, straight up.
void Show(widgets::CKnob& dial, const CGlobalSupport& support);

} // namespace gain_dial
