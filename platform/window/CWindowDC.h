// The device context of a whole window, its non-client area included, outside WM_PAINT.
#pragma once

#include "platform/window/CBorrowedDC.h"

namespace win {

using CWindowDC = CBorrowedDC<&::GetWindowDC>;

} // namespace win
