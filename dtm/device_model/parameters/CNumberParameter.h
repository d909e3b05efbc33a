// The numeric parameter of one value type.
#pragma once

#include "dtm/device_model/parameters/CNumericParameter.h"

template <EValueType Type>
requires(IsSignedIntegerType(Type) || IsUnsignedIntegerType(Type) || IsFloatingPointType(Type)) class CNumberParameter
    : public CNumericParameter {
public:
    CNumberParameter(std::wstring name, IVirtualMemory& memory, ParameterId id)
        : CNumericParameter(Type, std::move(name), memory, id)
    {
    }
};

using CInt8Parameter = CNumberParameter<EValueType::EInt8>;
using CInt16Parameter = CNumberParameter<EValueType::EInt16>;
using CInt24Parameter = CNumberParameter<EValueType::EInt24>;
using CInt32Parameter = CNumberParameter<EValueType::EInt32>;
using CUInt8Parameter = CNumberParameter<EValueType::EUInt8>;
using CUInt16Parameter = CNumberParameter<EValueType::EUInt16>;
using CUInt24Parameter = CNumberParameter<EValueType::EUInt24>;
using CUInt32Parameter = CNumberParameter<EValueType::EUInt32>;
using CFloatParameter = CNumberParameter<EValueType::EFloat>;
using CDoubleParameter = CNumberParameter<EValueType::EDouble>;
