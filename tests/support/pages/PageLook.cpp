#include "tests/support/pages/PageLook.h"

#include "platform/window/CDialog.h"
#include "platform/window/CMemoryDC.h"

#include <algorithm>

namespace test {

std::vector<DrawnLabel> DrawnLabels(HWND page)
{
    std::vector<DrawnLabel> labels;
    for (;;) {
        RECT place{};
        const auto* text = reinterpret_cast<const wchar_t*>(
            win::CWindow(page).Send(win::CDialog::DrawnTextQuery(), labels.size(), &place));
        if (!text)
            return labels;
        labels.push_back({text, place});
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
    if (!item)
        throw std::runtime_error("The page has no item " + std::to_string(id));
    return win::CWindow(item).Bounds();
}

bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::vector<std::vector<COLORREF>> PixelsOf(HWND window)
{
    RECT client{};
    ::GetClientRect(window, &client);
    const HDC screen = ::GetDC(nullptr);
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

COLORREF PixelOf(HWND window, POINT at)
{
    return PixelsOf(window).at(at.y).at(at.x);
}

} // namespace test
