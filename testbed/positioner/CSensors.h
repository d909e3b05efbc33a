// Measures pressures, forces and converter counts at the valve, and gives them in the user's units too.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CSensors : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    void Update() override;

private:
    void UpdatePressures();
    void UpdateForces();
    void UpdateCounts();
    void UpdateAmbient();
};

} // namespace testbed
