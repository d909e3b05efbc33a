#include "gui/controls/CGradientStatic.h"

#include "platform/window/CWindow.h"

namespace {

constexpr int kBold = 700;

int Channel(int band, int start, int end)
{
    return static_cast<int>((end - start) * band / 255.0 + start) & 0xFF;
}

} // namespace

COLORREF CGradientStatic::BandColour(int band, COLORREF start, COLORREF end)
{
    return RGB(Channel(band, GetRValue(start), GetRValue(end)), Channel(band, GetGValue(start), GetGValue(end)),
               Channel(band, GetBValue(start), GetBValue(end)));
}

void CGradientStatic::DrawGradient(HDC dc, const RECT& rect, COLORREF start, COLORREF end)
{
    const float step = static_cast<float>(rect.right - rect.left) / kBands;
    for (int band = 0; band < kBands; ++band) {
        const RECT part{rect.left + static_cast<int>(static_cast<float>(band) * step), rect.top,
                        rect.left + static_cast<int>(static_cast<float>(band + 1) * step), rect.bottom};
        if (part.right > part.left)
            win::FillSolid(dc, part, BandColour(band, start, end));
    }
}

void CGradientStatic::Paint(HWND window, HDC dc)
{
    const win::CWindow control(window);
    RECT client = control.ClientRect();
    DrawGradient(dc, client, m_start, m_end);
    ::SetTextColor(dc, m_text);
    if (!m_boldFont)
        m_boldFont = win::DeriveFont(control.GetFont(), kBold);
    const std::wstring text = control.Text();
    const HGDIOBJ previous = ::SelectObject(dc, m_boldFont.get());
    ::SetBkMode(dc, TRANSPARENT);
    client.left += kMargin;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    ::SelectObject(dc, previous);
}
