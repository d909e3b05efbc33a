// A range laid along a row or a column of pixels, with its ticks and labels: below a row, left of a column.
#pragma once

#include "platform/widgets/Scale.h"
#include "platform/widgets/drawing/Shape.h"

namespace widgets {

class CCanvas;

class CScaleLine {
public:
    // What ticks and labels take below a row.
    static constexpr int kDepth = 19;

    // The two pixels at which the range's minimum and maximum lie.
    CScaleLine(Range range, POINT minimumAt, POINT maximumAt);

    Range GetRange() const { return m_range; }
    POINT MinimumAt() const { return m_minimumAt; }
    POINT MaximumAt() const { return m_maximumAt; }
    bool IsHorizontal() const { return m_minimumAt.y == m_maximumAt.y; }

    // The coordinate along the line, through the middle of the pixels.
    double PlaceOf(double value) const;
    int PixelOf(double value) const;
    int PixelOf(POINT point) const { return IsHorizontal() ? point.x : point.y; }
    double ValueAt(POINT point) const;

    std::vector<Tick> Ticks(CCanvas& canvas) const;
    // What ticks and labels take left of a column.
    int Breadth(CCanvas& canvas) const;
    void Draw(CCanvas& canvas) const;
    // The line alone, for a range that is only a place yet: ticks and numbers would claim a scale.
    void DrawLine(CCanvas& canvas) const;

private:
    int Length() const { return PixelOf(m_maximumAt) - PixelOf(m_minimumAt); }

    Range m_range;
    POINT m_minimumAt;
    POINT m_maximumAt;
};

} // namespace widgets
