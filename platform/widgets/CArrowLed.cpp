/*
 * Turns one arrow outline to the wanted direction and sets the lamp's colour and light.
 */
#include "platform/widgets/CArrowLed.h"

namespace widgets {

void CArrowLed::OnCreated(bool)
{
    SetColour(RGB(105, 105, 105));
    SetLit(true);
}

void CArrowLed::SetDirection(Direction direction)
{
    m_direction = direction;
    Redraw();
}

void CArrowLed::Point(Direction direction, COLORREF colour)
{
    SetDirection(direction);
    SetColour(colour);
    SetLit(true);
}

Shape CArrowLed::Outline(const RECT& bounds) const
{
    // Points right in a square from -1 to 1, with y growing downwards.
    Shape arrow{{-1, -0.4}, {0, -0.4}, {0, -1}, {1, 0}, {0, 1}, {0, 0.4}, {-1, 0.4}};
    for (Spot& corner : arrow) {
        // Mirroring comes before swapping: for Up the tip (1, 0) becomes (-1, 0) and then (0, -1),
        // the top. Down only swaps, giving (0, 1).
        if (m_direction == Direction::Left || m_direction == Direction::Up)
            corner.x = -corner.x;
        if (m_direction == Direction::Up || m_direction == Direction::Down)
            std::swap(corner.x, corner.y);
    }
    return Placed(arrow, CentreOf(bounds), bounds.right / 2.0 - 1, bounds.bottom / 2.0 - 1);
}

} // namespace widgets
