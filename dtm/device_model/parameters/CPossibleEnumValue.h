// One entry in the list of an enumeration or bit enumeration.
#pragma once

#include "dtm/device_model/CSharedText.h"

#include <cstdint>

struct CPossibleEnumValue {
    std::uint32_t value;
    std::int32_t flag = 0; // only bit enumerations use it
    CSharedText textKey;
    CSharedText secondText;
};
