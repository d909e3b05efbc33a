// The colours that all of our windows share.
#pragma once

#include <windows.h>

namespace win::palette {

inline constexpr COLORREF kPage = RGB(255, 255, 255);
inline constexpr COLORREF kPanel = RGB(244, 246, 248);
inline constexpr COLORREF kLine = RGB(214, 219, 225);
inline constexpr COLORREF kText = RGB(31, 41, 51);
inline constexpr COLORREF kMutedText = RGB(97, 110, 124);
inline constexpr COLORREF kAccent = RGB(23, 100, 166);

} // namespace win::palette
