// Converts between bool and the truth values of COM.
#pragma once

#include "platform/com/Bstr.h"

using com::ToVariantBool;

// Only -1 is true; 1 is not.
constexpr bool IsVariantTrue(VARIANT_BOOL value)
{
    return value == VARIANT_TRUE;
}
