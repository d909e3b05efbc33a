// How each value type appears in layouts, descriptions, exported variables and process channels.
#pragma once

#include "dtm/device_model/parameters/ParameterTypes.h"
#include "dtm/device_model/services/ui/ParameterDescriptionKind.h"
#include "dtm/runtime/FdtTypes.h"

enum class ControlKind { None, Text, PackedAscii, ComboBox, BitEnumerated };

struct ValueTypeTraits {
    EValueType type;
    ParameterDescriptionKind description;
    ControlKind control;
    FdtDataType exportedAs; ///< None for a type that is neither exported nor imported
    FdtDataType channelType;
    const wchar_t* channelLength; ///< as the frame is told; not always the width in the device
};

/// A code that names no value type has no control, no export and no channel.
const ValueTypeTraits& GetTraits(EValueType type);
