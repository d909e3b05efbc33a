/*
 * Draws an upright slot with a caption beside each position. Painting and clicks both take their
 * rows from RowHeight, so a click on a caption finds the position drawn there.
 */
#include "platform/widgets/CSliderSwitch.h"

#include "platform/widgets/drawing/CCanvas.h"

#include <algorithm>

namespace widgets {
namespace {

constexpr int kSlotRadius = 7;
constexpr int kCaptionGap = 6;

} // namespace

void CSliderSwitch::SetCaptions(std::vector<std::wstring> captions)
{
    m_captions = std::move(captions);
    if (HasPosition())
        Select(Position());
    else
        Redraw();
}

int CSliderSwitch::RowHeight() const
{
    // Four positions in 60 pixels get 15 each. The inner 1 covers an empty list of captions, the
    // outer one a tiny window, as PositionForClick divides by the result.
    return std::max<int>(1, ClientRect().bottom / std::max(1, PositionCount()));
}

POINT CSliderSwitch::PlaceOf(int position) const
{
    return {kSlotRadius, position * RowHeight() + RowHeight() / 2};
}

void CSliderSwitch::Paint(CCanvas& canvas)
{
    // The slot reaches one radius beyond the first and the last place.
    PaintSlot(canvas, {0, PlaceOf(0).y - kSlotRadius, 2 * kSlotRadius, PlaceOf(PositionCount() - 1).y + kSlotRadius});
    for (int position = 0; position < PositionCount(); ++position) {
        const bool selected = HasPosition() && position == Position();
        const RECT row{2 * kSlotRadius + kCaptionGap, position * RowHeight(), canvas.Bounds().right,
                       (position + 1) * RowHeight()};
        const COLORREF colour = !IsEnabled() ? palette::kDisabled : selected ? palette::kText : palette::kMutedText;
        canvas.Write(m_captions[position], row, Alignment::Left, colour, {.bold = selected});
    }
}

} // namespace widgets
