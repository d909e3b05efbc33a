/*
 * Turns values of a range into pixels along a row or column and back, and draws the line with its
 * ticks and labels. PlaceOf is the base of the mapping: PixelOf floors its result, and Draw sets
 * the ticks by that. Breadth and Draw both take their ticks from Ticks, so the width reserved
 * beside a column fits the labels drawn there.
 */
#include "platform/widgets/drawing/CScaleLine.h"

#include "platform/widgets/drawing/CCanvas.h"
#include "platform/window/Geometry.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;
constexpr int kLabelHeight = 14;

int WidestLabel(CCanvas& canvas, const std::vector<Tick>& ticks)
{
    LONG widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, canvas.Measure(tick.label).cx);
    return widest;
}

} // namespace

CScaleLine::CScaleLine(Range range, POINT minimumAt, POINT maximumAt)
    : m_range(range), m_minimumAt(minimumAt), m_maximumAt(maximumAt)
{
}

double CScaleLine::PlaceOf(double value) const
{
    // Converting a double beyond the range of int is undefined, so places far off the line are
    // held within what PixelOf can convert.
    constexpr Range kReach{-1e8, 1e8};
    // In a column whose maximum lies above its minimum, Length is negative and larger values move
    // up: from y 200 to y 100, a fraction of 0.25 gives 200.5 - 25 = 175.5, which is pixel 175.
    return kReach.Clamp(PixelOf(m_minimumAt) + 0.5 + m_range.FractionOf(value) * Length());
}

int CScaleLine::PixelOf(double value) const
{
    return static_cast<int>(std::floor(PlaceOf(value)));
}

double CScaleLine::ValueAt(POINT point) const
{
    // A line of one pixel has no length to divide by, so every point on it counts as fraction 0.
    return m_range.At(Length() ? static_cast<double>(PixelOf(point) - PixelOf(m_minimumAt)) / Length() : 0);
}

std::vector<Tick> CScaleLine::Ticks(CCanvas& canvas) const
{
    constexpr int kClosestInColumn = 20;
    constexpr int kClosestInRow = 40;
    constexpr int kRoomBetweenLabels = 12;
    const auto spaced = [&](int pixels) { return MakeTicks(m_range, std::abs(Length()) / pixels); };
    if (!IsHorizontal())
        return spaced(kClosestInColumn);
    // The labels decide how close the ticks may stand, so a first set is made only to be measured:
    // on 300 pixels with a widest label of 50, the spacing becomes 62 and the count falls from 7
    // to 4.
    return spaced(std::max(kClosestInRow, WidestLabel(canvas, spaced(kClosestInRow)) + kRoomBetweenLabels));
}

int CScaleLine::Breadth(CCanvas& canvas) const
{
    return WidestLabel(canvas, Ticks(canvas)) + kLabelGap + kTickLength;
}

void CScaleLine::DrawLine(CCanvas& canvas) const
{
    // Right and bottom are exclusive, so the added 1 takes in the last pixel and makes the line
    // one pixel thick.
    canvas.Fill(RECT{m_minimumAt.x, m_maximumAt.y, m_maximumAt.x + 1, m_minimumAt.y + 1}, palette::kBorder);
}

void CScaleLine::Draw(CCanvas& canvas) const
{
    const POINT from = m_minimumAt;
    DrawLine(canvas);
    for (const Tick& tick : Ticks(canvas)) {
        const int at = PixelOf(tick.value);
        const int width = canvas.Measure(tick.label).cx + 1;
        RECT mark = win::MakeRect(from.x - kTickLength, at, kTickLength, 1);
        RECT label = win::MakeRect(mark.left - kLabelGap - width, at - kLabelHeight / 2, width, kLabelHeight);
        if (IsHorizontal()) {
            mark = win::MakeRect(at, from.y + 1, 1, kTickLength);
            // Keeps the label within the canvas; if it is wider than the canvas, the outer max
            // wins and the label starts at 0.
            const int left = std::max(0, std::min<int>(at - width / 2, canvas.Bounds().right - width));
            label = win::MakeRect(left, mark.bottom, width, kLabelHeight);
        }
        canvas.Fill(mark, palette::kBorder);
        canvas.Write(tick.label, label, Alignment::Right, palette::kMutedText);
    }
}

} // namespace widgets
