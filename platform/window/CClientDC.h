// The device context of a window's client area, or of the screen, outside WM_PAINT.
#pragma once

#include "platform/window/CBorrowedDC.h"

namespace win {

using CClientDC = CBorrowedDC<&::GetDC>;

} // namespace win
