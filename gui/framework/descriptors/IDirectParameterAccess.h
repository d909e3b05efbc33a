// The way to the values, texts and limits that the DTM's model holds.
#pragma once

#include "common/ParameterId.h"
#include "gui/framework/descriptors/IParameterDescription.h"

class IDirectParameterAccess {
public:
    virtual ~IDirectParameterAccess() = default;

    /// Fresh from the DTM, and owned by this object. Null for a kind of parameter that has no descriptor; throws when
    /// the DTM fails or answers nonsense.
    virtual IParameterDescription* Get(MemoryId memory, ParameterId id) = 0;
};
