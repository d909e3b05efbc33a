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
    /// As last described, for what does not change while the DTM runs (a name, a tooltip, a type): asks the DTM only
    /// the first time. Null and throws as Get does.
    virtual IParameterDescription* Find(MemoryId memory, ParameterId id) = 0;
};
