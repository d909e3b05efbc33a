// Keeps the saved DIP switches the same whether they are written as one byte or one by one.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CDipSwitches : public CBehaviour {
public:
    using CBehaviour::CBehaviour;

    void OnWrite(ParameterId id) override;
    void Update() override;
};

} // namespace testbed
