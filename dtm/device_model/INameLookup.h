// Translates between parameter identifiers and their catalogue names.
#pragma once

#include <cstdint>
#include <string>

class INameLookup {
public:
    virtual ~INameLookup() = default;

    /// The name, or "No name for <id>" for an identifier that has none.
    virtual std::wstring GetName(std::uint32_t id) const = 0;

    /// The identifier of exactly this name; throws std::out_of_range when there is none.
    virtual std::uint32_t GetId(const std::wstring& name) const = 0;
};
