// What a page shows where: the labels and frames that it draws, and the places of its items, for tests of its looks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct DrawnLabel {
    std::wstring text;
    RECT place; ///< in the page's content, in pixels
    bool frame; ///< the caption of a frame around the place, not a label
};

/// The labels and frames that the page draws in place of windows, in the order of its template.
std::vector<DrawnLabel> DrawnLabels(HWND page);
/// Those whose text is the given one.
std::vector<DrawnLabel> DrawnLabels(HWND page, const std::wstring& text);
/// The item's place in the page's content, in pixels.
RECT PlaceOf(HWND page, int id);
bool Encloses(const RECT& outer, const RECT& inner);
/// The first and the last row of the item, in the page's pixels, in which some pixel is as `inked` says; -1 and 0
/// when none is.
std::pair<LONG, LONG> InkedRows(HWND page, int id, const std::function<bool(COLORREF)>& inked);
/// Down the item's first columns, between two bands of what `band` says: the page's rows of the last pixel of the
/// upper band and of the first pixel of the lower one. Fails the test when the item has no two such bands.
std::pair<LONG, LONG> BetweenBands(HWND page, int id, const std::function<bool(COLORREF)>& band);
/// The dark ink of the brace reaches from the row below the light grey upper band of the picture to the row above its
/// lower one, give or take three rows.
void ExpectBraceBetweenBands(HWND page, int brace, int picture);
enum class Band { Upper, Lower };
/// The green trace of the picture, in the column under the arrow's middle, lies wholly inside the picture's grey band
/// on that side: the arrow points at a stretch where the trace is in the band.
void ExpectArrowAtTraceInBand(HWND page, int arrow, int picture, Band band);
/// The colour of a pixel of the window's client area, as the window paints it.
COLORREF PixelOf(HWND window, POINT at);
/// Each pixel of the window's client area, row by row.
std::vector<std::vector<COLORREF>> PixelsOf(HWND window);
/// How light a colour looks, from 0 (black) to 255 (white).
int BrightnessOf(COLORREF pixel);
/// The brightness of the darkest pixel that the window paints: black text is far below 100, grey text above.
int DarkestOf(HWND window);

} // namespace test
