// Who the positioner is, on the HART line and towards the frame.
#pragma once

// Made by the build from its two settings: kManufacturerCode, kDeviceTypeCode and their text keys.
#include "common/DeviceCodes.h"

namespace DeviceIdentity {

/// The name of the one device type that the DTM accepts.
inline constexpr wchar_t kDeviceTypeName[] = L"Tarno610";
inline constexpr wchar_t kDeviceTypeVersion[] = L"1";
inline constexpr wchar_t kVendor[] = L"Quellmark";

} // namespace DeviceIdentity
