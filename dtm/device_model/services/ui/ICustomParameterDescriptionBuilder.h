// A description builder that also says which kind of description it has written.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/services/ui/ParameterDescriptionKind.h"

#include <string>

class IVirtualMemory;

class ICustomParameterDescriptionBuilder {
public:
    virtual ~ICustomParameterDescriptionBuilder() = default;

    virtual std::wstring GetCustomParameterDescription(ParameterId id, ParameterDescriptionKind& kind) = 0;
    virtual void SetMemory(IVirtualMemory& memory) = 0;
};
