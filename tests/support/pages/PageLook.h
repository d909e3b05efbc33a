// What a page shows where: the labels and frames that it draws, and the places of its items, for tests of its looks.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test {

struct DrawnLabel {
    std::wstring text;
    RECT place; ///< in the page's content, in pixels
};

/// The labels and frames that the page draws in place of windows, in the order of its template.
std::vector<DrawnLabel> DrawnLabels(HWND page);
/// Those whose text is the given one.
std::vector<DrawnLabel> DrawnLabels(HWND page, const std::wstring& text);
/// The item's place in the page's content, in pixels.
RECT PlaceOf(HWND page, int id);
bool Encloses(const RECT& outer, const RECT& inner);
/// The colour of a pixel of the window's client area, as the window paints it.
COLORREF PixelOf(HWND window, POINT at);
/// Each pixel of the window's client area, row by row.
std::vector<std::vector<COLORREF>> PixelsOf(HWND window);

} // namespace test
