// The colours in which pages show the positioner's condition.
#pragma once

#include <windows.h>

namespace Colour {
inline constexpr COLORREF kRed = RGB(255, 10, 10);
inline constexpr COLORREF kOrange = RGB(255, 102, 0);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kDarkGreen = RGB(0, 100, 0);   // a flag that is clear
inline constexpr COLORREF kDimGrey = RGB(105, 105, 105); // a flag that has not been read; a link that is off
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);           // a link
inline constexpr COLORREF kNewLink = RGB(0x33, 0x66, 0xFF); // a link that the page has not yet set on or off
// The colour of a button face, as OLE writes a system colour: on a label, the colour of the page behind it.
inline constexpr COLORREF kButtonFace = 0x80000000 | COLOR_BTNFACE;
} // namespace Colour
