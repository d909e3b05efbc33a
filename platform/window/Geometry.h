// Arithmetic on window rectangles.
#pragma once

#include <windows.h>

namespace win {

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

constexpr RECT MakeRect(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

} // namespace win
