// The parameter memories of the device model, as the two components name them to each other.
#pragma once

#include <cstdint>

using MemoryId = std::int32_t;

namespace Memory {
inline constexpr MemoryId Current = 0;       // no memory of its own; requests for it go to the device
inline constexpr MemoryId Configuration = 1; // "ConfigurationParameters", the offline data set
inline constexpr MemoryId Diagnosis = 2;     // "DiagnosisParameters", the positioner's values
} // namespace Memory
