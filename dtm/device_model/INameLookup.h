// Translates between parameter identifiers and their catalogue names.
#pragma once

#include "common/ParameterId.h"

#include <string>

class INameLookup {
public:
    virtual ~INameLookup() = default;

    /// The name, or "No name for <id>" for an identifier that has none.
    virtual std::wstring GetName(ParameterId id) const = 0;

    /// The identifier of exactly this name; throws std::out_of_range when there is none.
    virtual ParameterId GetId(const std::wstring& name) const = 0;
};
