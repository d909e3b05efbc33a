// An unsigned integer parameter that serves as the index of an index array.
#pragma once

#include "dtm/device_model/parameters/CNumberParameter.h"
#include "dtm/device_model/parameters/IIndexParameter.h"

template <EValueType Type>
requires(IsUnsignedIntegerType(Type)) class CIndexParameter final : public CNumberParameter<Type>,
                                                                    public IIndexParameter {
public:
    using CNumberParameter<Type>::CNumberParameter;

    std::uint32_t GetIndex() const override { return GetValueWrapper().GetUInt32(); }
    void SetIndex(std::uint32_t index) override { GetValueWrapper().SetInteger(index); }
    CValueWrapper& GetValueWrapper() const override { return CPrimitiveParameter::GetValueWrapper(); }
};

using CIndexParameter8 = CIndexParameter<EValueType::EUInt8>;
using CIndexParameter16 = CIndexParameter<EValueType::EUInt16>;
using CIndexParameter24 = CIndexParameter<EValueType::EUInt24>;
using CIndexParameter32 = CIndexParameter<EValueType::EUInt32>;
