// Refuses every write while the device is write-protected.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CWriteProtection : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    std::uint8_t CheckWrite(const VariableWrite& write) override;
};

} // namespace testbed
