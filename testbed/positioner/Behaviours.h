// Everything that the simulated positioner does, in the order in which it is done.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <memory>

namespace testbed {

std::vector<std::unique_ptr<CBehaviour>> CreateBehaviours(CPositioner& device);

} // namespace testbed
