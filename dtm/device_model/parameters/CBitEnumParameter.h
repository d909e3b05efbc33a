// A parameter whose bits, or groups of bits, each have a meaning.
#pragma once

#include "dtm/device_model/parameters/CListedValueParameter.h"

class CBitEnumParameter : public CListedValueParameter {
public:
    // The flag of a value without an entry.
    static constexpr std::int32_t kUnknownFlag = 2;

    // The first entry's value with 8 bits, else zero.
    void ApplyInitialValue() override;

    void ClearPossibleValues() { m_entries.clear(); }
    // Throws std::runtime_error beyond the list.
    std::uint32_t GetPossibleValue(std::size_t position) const;
    std::int32_t GetPossibleValueFlag(std::uint32_t value) const;
    void SetPossibleValueFlag(std::uint32_t value, std::int32_t flag);

protected:
    using CListedValueParameter::CListedValueParameter;

private:
    bool Accepts(std::uint32_t) const override { return true; }
};

template <EValueType Type>
requires(IsBitEnumType(Type)) class CSizedBitEnumParameter final : public CBitEnumParameter {
public:
    CSizedBitEnumParameter(std::wstring name, IVirtualMemory& memory, ParameterId id)
        : CBitEnumParameter(Type, std::move(name), memory, id)
    {
    }
};

using CBitEnum8Parameter = CSizedBitEnumParameter<EValueType::EBitEnum8>;
using CBitEnum16Parameter = CSizedBitEnumParameter<EValueType::EBitEnum16>;
using CBitEnum24Parameter = CSizedBitEnumParameter<EValueType::EBitEnum24>;
using CBitEnum32Parameter = CSizedBitEnumParameter<EValueType::EBitEnum32>;
