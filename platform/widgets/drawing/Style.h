// The colours and the lettering that all widgets share.
#pragma once

#include "platform/window/Palette.h"

#include <string>

namespace widgets {

namespace palette {
using namespace win::palette;
inline constexpr COLORREF kBorder = RGB(170, 179, 189);
inline constexpr COLORREF kTrack = RGB(229, 233, 237);
inline constexpr COLORREF kDisabled = RGB(154, 165, 177);
inline constexpr COLORREF kSelection = RGB(214, 231, 246);
inline constexpr COLORREF kHighlight = RGB(255, 236, 168);
inline constexpr COLORREF kAlert = RGB(207, 34, 46);
} // namespace palette

struct TextStyle {
    int points = 8;
    bool bold = false;
    bool underline = false;
    std::wstring face = L"Arial";
    auto operator<=>(const TextStyle&) const = default;
};

enum class Alignment { Left, Centre, Right };

constexpr UINT DrawTextFlagOf(Alignment alignment)
{
    return alignment == Alignment::Left ? DT_LEFT : alignment == Alignment::Centre ? DT_CENTER : DT_RIGHT;
}

// The share runs from 0, all of the first colour, to 1, all of the second.
constexpr COLORREF Mix(COLORREF first, COLORREF second, double share)
{
    const auto part = [&](int shift) {
        const double from = (first >> shift) & 0xFF;
        // With the share between 0 and 1 the mix of two bytes is never negative, where adding a half rounds right;
        // lround would not be constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<COLORREF>(from + (((second >> shift) & 0xFF) - from) * share + 0.5) << shift;
    };
    return part(0) | part(8) | part(16);
}

constexpr COLORREF EdgeOf(COLORREF fill)
{
    return Mix(fill, RGB(0, 0, 0), 0.4);
}

} // namespace widgets
