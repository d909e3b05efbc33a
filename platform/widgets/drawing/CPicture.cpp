/*
 * Holds a picture as a 32-bit device-independent bitmap, which GDI can draw on through its handle
 * and code can read and write through Pixels. Load has GDI+ decode a file into that memory and
 * then mixes transparent parts with the background, so that the rest of the code meets opaque
 * colours alone. Save wraps the same memory for a GDI+ encoder. GDI+ is started just for the
 * length of either call.
 */
#include "platform/widgets/drawing/CPicture.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CGdiplusScope.h"
#include "platform/widgets/drawing/Style.h"
#include "platform/window/Geometry.h"

#include <ole2.h>

#include <gdiplus.h>

#include <algorithm>

namespace widgets {
namespace {

constexpr int kBytesPerPixel = 4;

BITMAPINFO Describe(SIZE size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height puts the top row first, which indexing by y * width + x relies on.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8 * kBytesPerPixel;
    return info;
}

CLSID EncoderFor(std::wstring_view path)
{
    // Without a point rfind gives npos, which the minimum turns into the end of the path: the
    // extension is then empty and a BMP file is written.
    const bool isPng = EqualsIgnoringCase(path.substr(std::min(path.rfind(L'.'), path.size())), L".png");
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    // The size in bytes also covers strings that lie behind the entries, so it exceeds count
    // entries. The added one makes up for the division rounding down.
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
    Gdiplus::GetImageEncoders(count, bytes, encoders.data());
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring_view(encoders[i].MimeType) == (isPng ? L"image/png" : L"image/bmp"))
            return encoders[i].Clsid;
    }
    return {};
}

} // namespace

// At least one pixel each way, since a bitmap cannot be empty and Draw divides by both sides.
CPicture::CPicture(SIZE size, COLORREF colour) : m_size{std::max(size.cx, 1L), std::max(size.cy, 1L)}
{
    const BITMAPINFO info = Describe(m_size);
    // The pixels belong to the bitmap and are valid as long as it is. Rows of four-byte pixels
    // need no padding, so they follow each other directly.
    m_bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0));
    if (!m_bitmap)
        throw CWidgetError(L"There is no memory for the picture");
    std::ranges::fill(Pixels(), SwapRedAndBlue(colour));
}

CPicture CPicture::Load(const std::wstring& path, COLORREF background)
{
    // Declared before the GDI+ bitmap, so that it is destroyed after it: GDI+ must still run when
    // its objects end.
    const CGdiplusScope gdiplus;
    Gdiplus::Bitmap file(path.c_str());
    if (file.GetLastStatus() != Gdiplus::Ok)
        throw CWidgetError(L"Cannot load the picture " + path);

    CPicture picture({static_cast<LONG>(file.GetWidth()), static_cast<LONG>(file.GetHeight())}, background);
    const Gdiplus::Rect all(0, 0, picture.m_size.cx, picture.m_size.cy);
    // With ImageLockModeUserInputBuf GDI+ decodes into the buffer named here, the picture's own
    // pixels, instead of one that would have to be copied.
    Gdiplus::BitmapData target{file.GetWidth(),      file.GetHeight(), all.Width * kBytesPerPixel,
                               PixelFormat32bppARGB, picture.m_pixels, 0};
    if (file.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                      &target) != Gdiplus::Ok)
        throw CWidgetError(L"Cannot decode the picture " + path);
    file.UnlockBits(&target);
    // Most pictures are opaque throughout, and an opaque pixel keeps its colour as it is.
    constexpr std::uint32_t kOpaque = 0xFF;
    // The top byte is the opacity as decoded. Masking it off leaves 0x00RRGGBB; for other pixels
    // it gives the share of their own colour, such as 128 / 255 for about half.
    constexpr std::uint32_t kColour = 0xFFFFFF;
    for (std::uint32_t& pixel : picture.Pixels())
        pixel =
            (pixel >> 24) == kOpaque ? pixel & kColour : Mix(SwapRedAndBlue(background), pixel, (pixel >> 24) / 255.0);
    return picture;
}

void CPicture::Save(const std::wstring& path) const
{
    const CGdiplusScope gdiplus;
    Gdiplus::Bitmap bitmap(m_size.cx, m_size.cy, m_size.cx * kBytesPerPixel, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(Pixels().data()));
    const CLSID encoder = EncoderFor(path);
    if (bitmap.Save(path.c_str(), &encoder, nullptr) != Gdiplus::Ok)
        throw CWidgetError(L"Cannot write the picture " + path);
}

std::span<std::uint32_t> CPicture::Pixels() const
{
    // GDI may still hold drawing calls back, and memory would lack them. The flush happens on each
    // call, so a loop should fetch the span once, and again after drawing with GDI.
    GdiFlush();
    return {m_pixels, static_cast<std::size_t>(m_size.cx) * m_size.cy};
}

COLORREF CPicture::ColourAt(POINT point) const
{
    // The point must lie inside the picture, as nothing checks it here.
    return SwapRedAndBlue(Pixels()[point.y * m_size.cx + point.x]);
}

void CPicture::Draw(HDC dc, const RECT& rect) const
{
    // The width is the rectangle's or what its height allows, whichever is less. A picture of 200
    // by 100 in a square of 100 becomes 100 by 50 and starts 25 below the top.
    const int width = std::min(win::Width(rect), MulDiv(win::Height(rect), m_size.cx, m_size.cy));
    const int height = MulDiv(width, m_size.cy, m_size.cx);
    const BITMAPINFO info = Describe(m_size);
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, rect.left + (win::Width(rect) - width) / 2, rect.top + (win::Height(rect) - height) / 2, width,
                  height, 0, 0, m_size.cx, m_size.cy, Pixels().data(), &info, DIB_RGB_COLORS, SRCCOPY);
    // The context is the caller's, so its stretching mode is put back.
    SetStretchBltMode(dc, previousMode);
}

} // namespace widgets
