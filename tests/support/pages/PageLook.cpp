/*
 * Reads a page's looks in two ways: it asks the dialog for the labels and frames it draws itself,
 * and it has a window paint into a memory bitmap whose pixels are then examined. Pixel rows are
 * counted from the window's own top, so the helpers add the item's place to get page coordinates,
 * in which a brace or an arrow can be compared with the picture beside it. The expectations at the
 * end build on these row searches.
 */
#include "tests/support/pages/PageLook.h"

#include "platform/window/CDialog.h"
#include "platform/window/CMemoryDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace test {

std::vector<DrawnLabel> DrawnLabels(HWND page)
{
    std::vector<DrawnLabel> labels;
    for (;;) {
        RECT place{};
        // The number of labels gathered so far is the index of the next one, and a null text ends
        // the list. Both queries must therefore be sent before the label is appended.
        const auto* text = reinterpret_cast<const wchar_t*>(
            win::CWindow(page).Send(win::CDialog::DrawnTextQuery(), labels.size(), &place));
        if (!text)
            return labels;
        const bool frame = win::CWindow(page).Send(win::CDialog::DrawnFrameQuery(), labels.size());
        labels.push_back({text, place, frame});
    }
}

std::vector<DrawnLabel> DrawnLabels(HWND page, const std::wstring& text)
{
    std::vector<DrawnLabel> labels = DrawnLabels(page);
    std::erase_if(labels, [&](const DrawnLabel& label) { return label.text != text; });
    return labels;
}

RECT PlaceOf(HWND page, int id)
{
    const HWND item = ::GetDlgItem(page, id);
    // Callers that look the item up again for its pixels call this first, so a missing item ends
    // in this exception.
    if (!item)
        throw std::runtime_error("The page has no item " + std::to_string(id));
    return win::CWindow(item).Bounds();
}

bool Encloses(const RECT& outer, const RECT& inner)
{
    // Shared edges count as enclosed, so a rectangle encloses itself.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::vector<std::vector<COLORREF>> PixelsOf(HWND window)
{
    RECT client{};
    ::GetClientRect(window, &client);
    const HDC screen = ::GetDC(nullptr);
    // The bitmap has the size of the client area, so pixel (0, 0) is the client's top left corner
    // whatever the window's place on the screen.
    const win::CMemoryDC picture(screen, {client.right, client.bottom});
    ::ReleaseDC(nullptr, screen);
    ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Handle()), PRF_CLIENT);
    std::vector<std::vector<COLORREF>> rows(client.bottom, std::vector<COLORREF>(client.right));
    for (LONG y = 0; y < client.bottom; ++y) {
        for (LONG x = 0; x < client.right; ++x)
            rows[y][x] = ::GetPixel(picture.Handle(), x, y);
    }
    return rows;
}

int BrightnessOf(COLORREF pixel)
{
    // The weights add up to 100, which keeps the result within 0 to 255: white gives 255, pure
    // green 150, pure red 76 and pure blue 28.
    return (GetRValue(pixel) * 30 + GetGValue(pixel) * 59 + GetBValue(pixel) * 11) / 100;
}

int DarkestOf(HWND window)
{
    int darkest = 255;
    for (const auto& row : PixelsOf(window)) {
        for (const COLORREF pixel : row)
            darkest = std::min(darkest, BrightnessOf(pixel));
    }
    return darkest;
}

std::pair<LONG, LONG> InkedRows(HWND page, int id, const std::function<bool(COLORREF)>& inked)
{
    const RECT place = PlaceOf(page, id);
    std::optional<LONG> first;
    LONG last = 0;
    const auto rows = PixelsOf(::GetDlgItem(page, id));
    for (LONG y = 0; y < static_cast<LONG>(rows.size()); ++y) {
        if (std::ranges::any_of(rows[y], inked)) {
            // Keeps the first hit while the last one moves on: with the item's top at 40 and ink
            // in its rows 3 to 7, the result is 43 and 47.
            first = first.value_or(place.top + y);
            last = place.top + y;
        }
    }
    return {first.value_or(-1), last};
}

std::pair<LONG, LONG> BetweenBands(HWND page, int id, const std::function<bool(COLORREF)>& band)
{
    // The second column: the first may be the edge of a frame.
    constexpr LONG kColumn = 1;
    const RECT place = PlaceOf(page, id);
    std::vector<LONG> rows;
    const auto pixels = PixelsOf(::GetDlgItem(page, id));
    for (LONG y = 0; y < static_cast<LONG>(pixels.size()); ++y) {
        if (band(pixels[y].at(kColumn)))
            rows.push_back(place.top + y);
    }
    // The upper band runs from the first row on without a gap, the lower one ends at the last.
    auto upperEnd = rows.begin();
    // With band rows 10, 11, 12, 40 and 41, this stops at 12 and the search from the end stops at
    // 40, which gives {12, 40}. Rows between those two runs would be passed over.
    while (upperEnd != rows.end() && std::next(upperEnd) != rows.end() && *std::next(upperEnd) == *upperEnd + 1)
        ++upperEnd;
    auto lowerStart = rows.empty() ? rows.end() : std::prev(rows.end());
    while (lowerStart != rows.end() && lowerStart != rows.begin() && *std::prev(lowerStart) == *lowerStart - 1)
        --lowerStart;
    // A single unbroken run takes the upper end to its last row and the lower start to its first,
    // so the two meet or cross and no second band is reported. The failure is not fatal: the
    // caller goes on with -1 for both.
    if (rows.size() < 2 || upperEnd >= lowerStart) {
        ADD_FAILURE() << "no two bands in item " << id;
        return {-1, -1};
    }
    return {*upperEnd, *lowerStart};
}

namespace {

// The light grey of the bands of the health pages' pictures.
bool IsBand(COLORREF pixel)
{
    return GetRValue(pixel) > 180 && GetRValue(pixel) < 230 && std::abs(GetRValue(pixel) - GetBValue(pixel)) < 20;
}

// The green of their traces, blended with white or grey at its edges.
bool IsTrace(COLORREF pixel)
{
    constexpr int kTint = 30;
    // Green must lead both other channels by more than the tint, which greys and white, with their
    // equal channels, never do.
    return GetGValue(pixel) > GetRValue(pixel) + kTint && GetGValue(pixel) > GetBValue(pixel) + kTint;
}

} // namespace

void ExpectBraceBetweenBands(HWND page, int brace, int picture)
{
    constexpr LONG kSlack = 3;
    const auto [braceTop, braceBottom] =
        InkedRows(page, brace, [](COLORREF pixel) { return GetRValue(pixel) < 128 && GetGValue(pixel) < 128; });
    const auto [upperBand, lowerBand] = BetweenBands(page, picture, IsBand);
    // The bands' rows are their own pixels, so the brace is expected one row inside: for bands
    // that end at 12 and start at 40, from 13 to 39.
    EXPECT_NEAR(braceTop, upperBand + 1, kSlack);
    EXPECT_NEAR(braceBottom, lowerBand - 1, kSlack);
}

void ExpectArrowAtTraceInBand(HWND page, int arrow, int picture, Band band)
{
    const RECT pointer = PlaceOf(page, arrow);
    const RECT place = PlaceOf(page, picture);
    // The arrow's middle, moved from page coordinates into the picture's: an arrow from 100 to 110
    // over a picture that starts at 60 gives column 45.
    const LONG column = (pointer.left + pointer.right) / 2 - place.left;
    const auto pixels = PixelsOf(::GetDlgItem(page, picture));
    ASSERT_TRUE(column >= 0 && !pixels.empty() && column < static_cast<LONG>(pixels.front().size()))
        << "arrow " << arrow << " stands beside the picture";

    const auto [upperBand, lowerBand] = BetweenBands(page, picture, IsBand);
    std::vector<LONG> trace;
    for (LONG y = 0; y < static_cast<LONG>(pixels.size()); ++y) {
        if (IsTrace(pixels[y][column]))
            trace.push_back(place.top + y);
    }
    ASSERT_FALSE(trace.empty()) << "no trace under arrow " << arrow;
    // The rows were gathered downwards, so the last is the trace's lowest pixel and the first its
    // highest; testing that one against the band's inner edge covers the whole trace in this
    // column.
    if (band == Band::Upper)
        EXPECT_LE(trace.back(), upperBand) << "arrow " << arrow << " at column " << column;
    else
        EXPECT_GE(trace.front(), lowerBand) << "arrow " << arrow << " at column " << column;
}

COLORREF PixelOf(HWND window, POINT at)
{
    // Paints and reads the whole window for one pixel, so take PixelsOf once when several are
    // needed. A point outside the client area throws std::out_of_range.
    return PixelsOf(window).at(at.y).at(at.x);
}

} // namespace test
