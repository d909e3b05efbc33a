/*
 * Draws in canvas units on a surface whose pixels are finer by the magnification. Rectangles,
 * pictures and texts go through GDI on the surface's context, while shapes and lines become a
 * CCoverage that Blend mixes into the same pixels by hand. Both routes convert with ToDevice
 * first, and m_clip is kept in device pixels. The context's state is saved on construction and
 * restored at the end, so a kept surface can serve one canvas after another.
 */
#include "platform/widgets/drawing/CCanvas.h"

#include "platform/window/CSelection.h"
#include "platform/window/Geometry.h"

#include <algorithm>

namespace widgets {

CCanvas::CCanvas(SIZE size, COLORREF background, int magnification) : CCanvas(nullptr, size, background, magnification)
{
}

CCanvas::CCanvas(CSurface& surface, SIZE size, COLORREF background)
    : CCanvas(&surface, size, background, surface.Magnification())
{
}

// Take decides whether the kept surface can be used; if it refuses, or none is given, the canvas
// makes its own. The initialisers lean on the order of the members: m_surface looks at m_own, and
// m_clip needs the size and the magnification.
CCanvas::CCanvas(CSurface* kept, SIZE size, COLORREF background, int magnification)
    : m_own(kept && kept->Take() ? nullptr : std::make_unique<CSurface>(magnification)),
      m_surface(m_own ? *m_own : *kept),
      m_size(size),
      m_magnification(magnification),
      m_clip(ToDevice(Bounds()))
{
    m_surface.Prepare({size.cx * magnification, size.cy * magnification}, background);
    m_dc = m_surface.Dc();
    // Whatever a canvas sets on the context ends with it.
    m_state = SaveDC(m_dc);
    SetBkMode(m_dc, TRANSPARENT);
}

CCanvas::~CCanvas()
{
    // The context is restored before the surface is given back, so the next user finds it as this
    // canvas did. Give answers a successful Take, hence not for a surface of its own.
    RestoreDC(m_dc, m_state);
    if (!m_own)
        m_surface.Give();
}

void CCanvas::CopyTo(HDC target) const
{
    BitBlt(target, 0, 0, m_size.cx * m_magnification, m_size.cy * m_magnification, m_dc, 0, 0, SRCCOPY);
}

RECT CCanvas::ToDevice(const RECT& rect) const
{
    return {rect.left * m_magnification, rect.top * m_magnification, rect.right * m_magnification,
            rect.bottom * m_magnification};
}

Shape CCanvas::ToDevice(const Shape& shape) const
{
    return Placed(shape, {}, m_magnification, m_magnification);
}

void CCanvas::SetClip(const RECT& rect)
{
    const RECT wanted = ToDevice(rect);
    const RECT all = ToDevice(Bounds());
    // The new clip replaces the former one instead of narrowing it. Cutting it to the canvas
    // matters beyond looks, since Blend writes to memory wherever the clip lets it. A rectangle
    // outside the canvas leaves an empty clip, and nothing is filled.
    IntersectRect(&m_clip, &wanted, &all);
}

void CCanvas::Blend(const CCoverage& coverage, COLORREF colour, POINT offset)
{
    RECT area = coverage.Bounds();
    OffsetRect(&area, offset.x, offset.y);
    // After this cut a pixel lies within the coverage, once the offset is taken off again, and
    // within the clip, so neither index below runs out of its array.
    IntersectRect(&area, &area, &m_clip);
    const std::uint32_t paint = SwapRedAndBlue(colour);
    const CPicture& picture = m_surface.Picture();
    // Fetching the pixels also flushes GDI, so earlier fills and texts are in memory before
    // anything is mixed with them.
    const auto pixels = picture.Pixels();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (const BYTE covered = coverage.At(x - offset.x, y - offset.y)) {
                // Rows are as long as the picture is wide, which on a kept surface need not be the
                // canvas's width.
                std::uint32_t& pixel = pixels[y * picture.Size().cx + x];
                pixel = covered == MAXBYTE ? paint : Mix(pixel, paint, covered / double{MAXBYTE});
            }
        }
    }
}

void CCanvas::Fill(const RECT& rect, COLORREF colour)
{
    RECT area = ToDevice(rect);
    IntersectRect(&area, &area, &m_clip);
    win::FillSolid(m_dc, area, colour);
}

void CCanvas::Frame(const RECT& rect, COLORREF colour)
{
    // Right and bottom are exclusive, so the frame lies inside the rectangle: one from 0 to 10 has
    // its lines at 0 and 9.
    Fill(RECT{rect.left, rect.top, rect.right, rect.top + 1}, colour);
    Fill(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    Fill(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void CCanvas::Fill(const Shape& shape, COLORREF colour)
{
    Blend(CCoverage::OfArea(ToDevice(shape), m_clip), colour);
}

void CCanvas::Fill(const Shape& shape, COLORREF colour, COLORREF edge)
{
    Fill(shape, colour);
    Shape closed = shape;
    // A stroke does not close itself, so the first corner is repeated at the end. The shape must
    // therefore have a corner.
    closed.push_back(shape.front());
    Stroke(closed, edge);
}

void CCanvas::Stroke(const Shape& line, COLORREF colour, double width, bool dashed)
{
    Blend(CCoverage::OfLine(ToDevice(line), width * m_magnification, dashed, m_clip), colour);
}

void CCanvas::Stamp(const Shape& shape, const Shape& places, COLORREF colour)
{
    // In device pixels: what reaches further from the origin is cut off. At a magnification of 2
    // that leaves 32 canvas units to each side.
    constexpr RECT kAroundOrigin{-64, -64, 64, 64};
    if (places.empty())
        return;
    // The coverage is worked out once and blended at every place. That works because the offsets
    // are whole device pixels, so the smoothed edges are the same everywhere.
    const CCoverage coverage = CCoverage::OfArea(ToDevice(Placed(shape, {0.5, 0.5}, 1, 1)), kAroundOrigin);
    for (const Spot& place : ToDevice(Placed(places, {-0.5, -0.5}, 1, 1)))
        Blend(coverage, colour, ToPoint({place.x + 0.5, place.y + 0.5}));
}

void CCanvas::Draw(const CPicture& picture, const RECT& rect)
{
    picture.Draw(m_dc, ToDevice(rect));
}

void CCanvas::Write(const std::wstring& text, const RECT& rect, Alignment alignment, COLORREF colour,
                    const TextStyle& style)
{
    const win::CSelection font(m_dc, m_surface.Fonts().Get(style));
    SetTextColor(m_dc, colour);
    RECT area = ToDevice(rect);
    // A single character is not shortened but may hang over the rectangle, which DT_NOCLIP allows.
    const UINT shortening = text.size() > 1 ? DT_END_ELLIPSIS : 0;
    DrawTextW(m_dc, text.c_str(), -1, &area,
              DrawTextFlagOf(alignment) | shortening | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}

void CCanvas::WriteWrapped(const std::wstring& text, const RECT& rect, Alignment alignment, COLORREF colour,
                           const TextStyle& style)
{
    // Without room for two lines, one line with an ellipsis shows more clearly that text is left
    // out than a wrapped text would.
    if (win::Height(rect) < 2 * Measure(L"X", style).cy)
        return Write(text, rect, alignment, colour, style);

    const win::CSelection font(m_dc, m_surface.Fonts().Get(style));
    SetTextColor(m_dc, colour);
    const UINT flags = DrawTextFlagOf(alignment) | DT_WORDBREAK | DT_NOPREFIX;
    RECT area = ToDevice(rect);
    RECT needed = area;
    DrawTextW(m_dc, text.c_str(), -1, &needed, flags | DT_CALCRECT);
    // DT_VCENTER works for single lines alone, so the wrapped text is measured and moved down
    // here: 60 pixels of text in 100 start 20 lower. Text that is too tall starts at the top edge.
    area.top += std::max(0, (win::Height(area) - win::Height(needed)) / 2);
    DrawTextW(m_dc, text.c_str(), -1, &area, flags);
}

void CCanvas::WriteUpright(const std::wstring& text, const RECT& rect, COLORREF colour, const TextStyle& style)
{
    const SIZE size = Measure(text, style);
    const win::CSelection font(m_dc, m_surface.Fonts().Get(style, true));
    SetTextColor(m_dc, colour);
    // The text's length runs up the page, so it starts below the middle: 40 units of text in a
    // rectangle from 0 to 100 start at 70 and end at 30. Multiplying before halving keeps half
    // units on a magnified canvas.
    TextOutW(m_dc, (rect.left + rect.right - size.cy) * m_magnification / 2,
             (rect.top + rect.bottom + size.cx) * m_magnification / 2, text.c_str(), static_cast<int>(text.size()));
}

SIZE CCanvas::Measure(const std::wstring& text, const TextStyle& style)
{
    const win::CSelection font(m_dc, m_surface.Fonts().Get(style));
    const SIZE size = win::TextExtent(m_dc, text);
    // Rounded up so that the text fits the size reported: 21 device pixels at a magnification of 2
    // count as 11 units.
    return {(size.cx + m_magnification - 1) / m_magnification, (size.cy + m_magnification - 1) / m_magnification};
}

} // namespace widgets
