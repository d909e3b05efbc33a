// How much of each pixel a shape or a line covers: what makes their edges smooth.
#pragma once

#include "platform/widgets/drawing/Shape.h"

namespace widgets {

class CCoverage {
public:
    // GDI+ must have been started.
    static CCoverage OfArea(const Shape& shape, const RECT& clip);
    static CCoverage OfLine(const Shape& line, double width, bool dashed, const RECT& clip);

    const RECT& Bounds() const { return m_bounds; }
    // From 0 to 255, for a pixel inside the bounds.
    BYTE At(int x, int y) const { return m_values[IndexOf(x, y)]; }

private:
    CCoverage(const Shape& shape, double margin, const RECT& clip);
    std::size_t IndexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y - m_bounds.top) * (m_bounds.right - m_bounds.left) + (x - m_bounds.left);
    }
    void AddSegment(Spot from, Spot to, double width, double dashPeriod, double travelled);

    RECT m_bounds{};
    std::vector<BYTE> m_values;
};

} // namespace widgets
