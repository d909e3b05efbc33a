// A picture in memory, from a BMP, JPEG or PNG file or drawn by us.
#pragma once

#include "platform/window/Gdi.h"

#include <cstdint>
#include <span>
#include <string>

namespace widgets {

// Whatever fails throws CWidgetError.
class CPicture {
public:
    CPicture(SIZE size, COLORREF colour);
    // The file is not kept open. What is transparent in it takes the colour given.
    static CPicture Load(const std::wstring& path, COLORREF background);
    // A PNG file if the path says so, else a BMP file.
    void Save(const std::wstring& path) const;

    SIZE Size() const { return m_size; }
    HBITMAP Handle() const { return m_bitmap.get(); }
    // Row by row from the top, as 0x00RRGGBB.
    std::span<std::uint32_t> Pixels() const;
    COLORREF ColourAt(POINT point) const;

    // As large as fits, in its own proportions and in the middle of the rectangle.
    void Draw(HDC dc, const RECT& rect) const;

private:
    SIZE m_size;
    std::uint32_t* m_pixels = nullptr;
    win::Bitmap m_bitmap;
};

// A COLORREF as a picture's pixel, and back.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

} // namespace widgets
