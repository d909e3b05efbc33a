// Writes the ControlData element that tells the user interface everything it shows about a parameter.
#pragma once

#include "common/ParameterId.h"

#include <string>

class IVirtualMemory;

class IParameterDescriptionBuilder {
public:
    static constexpr wchar_t kEmptyDescription[] = L"<ControlData />";

    virtual ~IParameterDescriptionBuilder() = default;

    /// Never throws: a parameter that is missing or cannot be described has the empty description.
    virtual std::wstring GetParameterDescription(ParameterId id, bool enabled) = 0;
    /// The memory that the following descriptions come from.
    virtual void SetMemory(IVirtualMemory& memory) = 0;
};
