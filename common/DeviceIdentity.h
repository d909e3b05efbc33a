// Who the positioner is, on the HART line and towards the frame.
#pragma once

#include <cstdint>

#define TRN_WIDE_TEXT_OF(token) L"" #token
#define TRN_WIDE_TEXT(macro) TRN_WIDE_TEXT_OF(macro)

namespace DeviceIdentity {

/// Bytes 1 and 2 of the answer to command 0. Both are build settings: see common/CMakeLists.txt.
inline constexpr std::uint8_t kManufacturerCode = TRN_HART_MANUFACTURER_CODE;
inline constexpr std::uint8_t kDeviceTypeCode = TRN_HART_DEVICE_TYPE_CODE;

/// The keys under which the language file names the maker and the device.
inline constexpr wchar_t kManufacturerTextKey[] =
    L"manufacturer_id_" TRN_WIDE_TEXT(TRN_HART_MANUFACTURER_CODE) L"_EnumDescr";
inline constexpr wchar_t kDeviceTypeTextKey[] = L"device_type_" TRN_WIDE_TEXT(TRN_HART_DEVICE_TYPE_CODE) L"_EnumDescr";

/// The name of the one device type that the DTM accepts.
inline constexpr wchar_t kDeviceTypeName[] = L"Tarno610";
inline constexpr wchar_t kDeviceTypeVersion[] = L"1";
inline constexpr wchar_t kVendor[] = L"Quellmark";

} // namespace DeviceIdentity

#undef TRN_WIDE_TEXT
#undef TRN_WIDE_TEXT_OF
