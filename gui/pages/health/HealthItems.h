// What several health pages show alike.
#pragma once

#include "gui/pages/common/CPage.h"

namespace widgets {
class CLabel;
}

/// Gives a RESET_BUTTON its picture.
void ShowResetPicture(CPage& page, int id);

/// The heading of a page's explanation boxes or of its illustration: Arial 10, bold.
widgets::CLabel& CreateHeading(CPage& page, int id, const wchar_t* captionKey, COLORREF colour = RGB(0, 0, 0));

/// The marks of the limits, in the colours of their markers.
inline constexpr const wchar_t* kRedMark = L"Red_Indicator.bmp";
inline constexpr const wchar_t* kYellowMark = L"Dark_Yellow_Indicator.bmp";
inline constexpr const wchar_t* kOrangeMark = L"Orange_Indicator.bmp";
inline constexpr const wchar_t* kAmberMark = L"Dark_Yellow2_Indicator.bmp";
