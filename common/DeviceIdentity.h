// Who the positioner is, on the HART line and towards the frame.
#pragma once

#include <cstdint>

namespace DeviceIdentity {

/// Bytes 1 and 2 of the answer to command 0.
inline constexpr std::uint8_t kManufacturerCode = 214;
inline constexpr std::uint8_t kDeviceTypeCode = 61;

/// The name of the one device type that the DTM accepts.
inline constexpr wchar_t kDeviceTypeName[] = L"Tarno610";
inline constexpr wchar_t kDeviceTypeVersion[] = L"1";
inline constexpr wchar_t kVendor[] = L"Quellmark";

} // namespace DeviceIdentity
