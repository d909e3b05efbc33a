// HART's packed ASCII: the characters from space to underscore, four of them in three bytes.
#pragma once

#include "common/ValueRules.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"

#include <string_view>

namespace PackedAscii {

inline constexpr std::size_t kGroupCharacters = ValueRules::kPackedGroupCharacters;
inline constexpr std::size_t kGroupBytes = 3;

constexpr bool CanEncode(wchar_t character)
{
    return ValueRules::IsPackedCharacter(character);
}

// Both throw std::runtime_error unless they are given whole groups.
std::vector<std::uint8_t> Encode(std::wstring_view text);
// Bytes that are all zero were never set, and read as question marks.
std::wstring Decode(ByteSpan bytes);

} // namespace PackedAscii
