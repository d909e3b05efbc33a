// Keeps the positioner's date and time running: from the computer's local time when the positioner is made, then from
// whatever they were last set to.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <chrono>

namespace testbed {

class CClock : public CBehaviour {
public:
    explicit CClock(CPositioner& device);

    void OnAdvance(double seconds) override;

private:
    std::chrono::milliseconds m_fraction{};
};

} // namespace testbed
