// What several health pages show alike.
#pragma once

#include "gui/pages/common/CPage.h"

namespace widgets {
class CLabel;
}

/// Gives a RESET_BUTTON its picture.
void ShowResetPicture(CPage& page, int id);

/// The colour of the titles of the health pages' illustrations.
inline constexpr COLORREF kIllustrationTitle = RGB(0x00, 0xCC, 0xFF);

/// The marks of the limits, in the colours of their markers.
inline constexpr const wchar_t* kRedMark = L"Red_Indicator.bmp";
inline constexpr const wchar_t* kYellowMark = L"Dark_Yellow_Indicator.bmp";
inline constexpr const wchar_t* kOrangeMark = L"Orange_Indicator.bmp";
inline constexpr const wchar_t* kAmberMark = L"Dark_Yellow2_Indicator.bmp";
