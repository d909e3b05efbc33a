// The words in which the parameter tables are written; only the tables include this.
#pragma once

#include "dtm/catalogues/ParameterRow.h"

#include <limits>

// A parameter's identifier and its name, which is that of the identifier's constant.
#define PARAM(name) Param::name, L"" #name

namespace ParameterRowSyntax {

using enum EValueType;

constexpr ParameterRow ReadOnly(ParameterId id, std::wstring_view name, EValueType type)
{
    return {.id = id, .name = name, .type = type, .access = EAccessMode::ReadOnly};
}

constexpr ParameterRow Writable(ParameterId id, std::wstring_view name, EValueType type)
{
    return {.id = id, .name = name, .type = type, .access = EAccessMode::ReadWrite};
}

// In a row's own range, a bound with the suffix f is the nearest single-precision number, as the device holds it.
inline constexpr DeviceRange kAnyUInt8{0, 255};
inline constexpr DeviceRange kAnyUInt16{0, 65535};
inline constexpr DeviceRange kAnyUInt24{0, 16777215};
inline constexpr DeviceRange kAnyUInt32{0, 4294967295};
inline constexpr DeviceRange kAnyInt16{-32768, 32767};
inline constexpr DeviceRange kAnyFloat{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

// The entry "Other" of the lists that describe valve and actuator.
inline constexpr std::uint8_t kOther = 254;

} // namespace ParameterRowSyntax
