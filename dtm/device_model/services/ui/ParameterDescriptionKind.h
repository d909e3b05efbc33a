// Tells the user interface which descriptor to build from a parameter description.
#pragma once

#include <cstdint>

/// The numbers travel to the user interface.
enum class ParameterDescriptionKind : std::int32_t {
    Numeric = 0,
    String = 1,
    Enumeration = 2,
    BitEnumeration = 3,
    Other = 4,
    NotPrimitive = 5,
    DateTime = 6,
    Opaque = 7,
};
