// The off-screen surface on which a widget draws itself, with smooth shapes and lines.
#pragma once

#include "platform/widgets/drawing/CCoverage.h"
#include "platform/widgets/drawing/CSurface.h"

#include <memory>

namespace widgets {

class CCanvas {
public:
    // A magnified canvas takes the same coordinates and has more pixels for them: for pictures that get printed.
    CCanvas(SIZE size, COLORREF background, int magnification = 1);
    // On a surface that outlives it, or on one of its own while another canvas draws there. Either way it starts
    // as a new canvas would.
    CCanvas(CSurface& surface, SIZE size, COLORREF background);
    ~CCanvas();
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    RECT Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }
    // Exactly the canvas, for one with a surface of its own.
    const CPicture& Picture() const { return m_surface.Picture(); }
    void CopyTo(HDC target) const;

    // Confines shapes and lines, not texts.
    void SetClip(const RECT& rect);

    void Fill(const RECT& rect, COLORREF colour);
    void Frame(const RECT& rect, COLORREF colour);
    void Fill(const Shape& shape, COLORREF colour);
    void Fill(const Shape& shape, COLORREF colour, COLORREF edge);
    void Stroke(const Shape& line, COLORREF colour, double width = 1, bool dashed = false);
    // The same small shape, given around (0, 0), at many places.
    void Stamp(const Shape& shape, const Shape& places, COLORREF colour);
    void Draw(const CPicture& picture, const RECT& rect);

    // One line, halfway down the rectangle and shortened to its width.
    void Write(const std::wstring& text, const RECT& rect, Alignment alignment, COLORREF colour,
               const TextStyle& style = {});
    // The same, but wrapped where the rectangle has room for more lines.
    void WriteWrapped(const std::wstring& text, const RECT& rect, Alignment alignment, COLORREF colour,
                      const TextStyle& style);
    // From the bottom to the top, in the middle of the rectangle.
    void WriteUpright(const std::wstring& text, const RECT& rect, COLORREF colour, const TextStyle& style);
    SIZE Measure(const std::wstring& text, const TextStyle& style = {});

private:
    RECT ToDevice(const RECT& rect) const;
    Shape ToDevice(const Shape& shape) const;
    void Blend(const CCoverage& coverage, COLORREF colour, POINT offset = {});

    CCanvas(CSurface* kept, SIZE size, COLORREF background, int magnification);

    std::unique_ptr<CSurface> m_own;
    CSurface& m_surface;
    SIZE m_size;
    int m_magnification;
    HDC m_dc = nullptr;
    int m_state = 0; ///< of the context as the canvas found it, and leaves it
    RECT m_clip;
};

} // namespace widgets
