// Fills the four dynamic variables and the four slots with the measurements that are assigned to them.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CDynamicVariables : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    void BeforeRead(ParameterId id) override;
};

} // namespace testbed
