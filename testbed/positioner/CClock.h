// Keeps the positioner's date and time running, from whatever they were last set to.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <chrono>

namespace testbed {

class CClock : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    void OnAdvance(double seconds) override;

private:
    std::chrono::milliseconds m_fraction{};
};

} // namespace testbed
