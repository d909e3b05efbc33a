// One thing that the simulated positioner does beyond keeping its variables.
#pragma once

#include "testbed/positioner/Exchange.h"

namespace testbed {

class CPositioner;

/// Derive a class in a file of its own and add a line to Behaviours.cpp. Its constructor may set the initial values
/// of its variables. Every hook runs through the behaviours in the order of that list.
class CBehaviour {
public:
    explicit CBehaviour(CPositioner& device) : m_device(device) {}
    virtual ~CBehaviour() = default;

    /// Before anything of a request is stored; any response code but success refuses the whole request.
    virtual std::uint8_t CheckWrite(const VariableWrite&) { return ResponseCode::kSuccess; }

    /// For each variable of a request in wire order, once all are stored. What is changed here is what the host
    /// gets back.
    virtual void OnWrite(ParameterId) {}

    /// Just before a variable goes into a response: the place to load a page of a table.
    virtual void BeforeRead(ParameterId) {}

    /// The clock has moved on by one step, of at most CPositioner::kStep.
    virtual void OnAdvance(double /*seconds*/) {}

    /// Publishes what follows from other variables and from the valve: after each step and around each request.
    virtual void Update() {}

protected:
    CPositioner& m_device;
};

} // namespace testbed
