// An indicator lamp in the shape of an arrow, which also serves to point at things.
#pragma once

#include "platform/widgets/CLed.h"

namespace widgets {

enum class Direction { Right, Left, Up, Down };

// Starts lit and dim grey, pointing right.
class CArrowLed : public CLed {
public:
    void SetDirection(Direction direction);
    // Lights it too.
    void Point(Direction direction, COLORREF colour);

protected:
    Shape Outline(const RECT& bounds) const override;
    void OnCreated(bool placeholderWasEnabled) override;

private:
    Direction m_direction = Direction::Right;
};

} // namespace widgets
