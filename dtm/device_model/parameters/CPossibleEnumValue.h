// One entry in the list of an enumeration or bit enumeration.
#pragma once

#include <cstdint>
#include <string>

struct CPossibleEnumValue {
    std::uint32_t value;
    std::wstring textKey;
    std::wstring secondText;
    std::int32_t flag = 0; // only bit enumerations use it
};
