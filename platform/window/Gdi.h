// Owners of GDI objects, icons and image lists, and a few drawing operations.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <type_traits>

namespace win {

struct HandleDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
    void operator()(HICON icon) const { ::DestroyIcon(icon); }
    void operator()(HIMAGELIST list) const { ::ImageList_Destroy(list); }
};

template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter>;

using Bitmap = Owned<HBITMAP>;
using Brush = Owned<HBRUSH>;
using Font = Owned<HFONT>;
using Icon = Owned<HICON>;
using ImageList = Owned<HIMAGELIST>;
using Pen = Owned<HPEN>;
using Region = Owned<HRGN>;

/// The font with another weight, and with its height scaled by the percentage.
Font DeriveFont(HFONT font, int weight, int heightPercent = 100);

/// Empty when the picture does not load. A size of zero keeps the picture's own.
Bitmap LoadBitmapFile(const std::wstring& path, SIZE size = {});
Bitmap LoadBitmapResource(int id, SIZE size = {});
Icon LoadIconResource(HMODULE module, int id, int size);
SIZE BitmapSize(HBITMAP bitmap);

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
SIZE TextExtent(HDC dc, const std::wstring& text);

/// The colour that a child's parent wants behind it.
COLORREF BackgroundBehind(HWND child);
/// The same, asked with a device context of the child that the caller holds already, such as the one it paints on.
COLORREF BackgroundBehind(HWND child, HDC dc);

} // namespace win
