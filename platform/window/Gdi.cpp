#include "platform/window/Gdi.h"

#include "platform/window/CClientDC.h"
#include "platform/window/CWindow.h"

namespace win {

Font DeriveFont(HFONT font, int weight, int heightPercent)
{
    LOGFONTW description{};
    ::GetObjectW(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfWeight = weight;
    description.lfHeight = ::MulDiv(description.lfHeight, heightPercent, 100);
    return Font(::CreateFontIndirectW(&description));
}

Bitmap LoadBitmapFile(const std::wstring& path, SIZE size)
{
    return Bitmap(static_cast<HBITMAP>(
        ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, size.cx, size.cy, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

Bitmap LoadBitmapResource(int id, SIZE size)
{
    return Bitmap(static_cast<HBITMAP>(
        ::LoadImageW(ThisModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, size.cx, size.cy, LR_CREATEDIBSECTION)));
}

Icon LoadIconResource(HMODULE module, int id, int size)
{
    return Icon(static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    ::GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    const Brush brush(::CreateSolidBrush(colour));
    ::FillRect(dc, &rect, brush.get());
}

SIZE TextExtent(HDC dc, const std::wstring& text)
{
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

COLORREF BackgroundBehind(HWND child)
{
    const CClientDC dc(child);
    return BackgroundBehind(child, dc.Handle());
}

COLORREF BackgroundBehind(HWND child, HDC dc)
{
    // The parent sets its colours on the context, which belongs to someone who draws on it.
    const int saved = ::SaveDC(dc);
    const auto brush = reinterpret_cast<HBRUSH>(CWindow(child).Parent().Send(WM_CTLCOLORSTATIC, dc, child));
    ::RestoreDC(dc, saved);
    LOGBRUSH description{};
    return ::GetObjectW(brush, sizeof description, &description) ? description.lbColor : ::GetSysColor(COLOR_BTNFACE);
}

} // namespace win
