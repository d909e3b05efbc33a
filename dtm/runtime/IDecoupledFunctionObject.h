// A piece of work that carries its own arguments to another thread.
#pragma once

// Interfaces travel only as cookies of the global interface table.
class IDecoupledFunctionObject {
public:
    virtual ~IDecoupledFunctionObject() = default;

    virtual void Invoke() = 0;
};
