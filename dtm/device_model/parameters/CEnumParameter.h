// A parameter that holds one of a list of codes.
#pragma once

#include "dtm/device_model/parameters/CListedValueParameter.h"

// Only an entry from text is checked against the list; the device may send anything.
class CEnumParameter : public CListedValueParameter {
public:
    // The initial value when one was set, else the first entry's.
    void ApplyInitialValue() override;
    void SetInitialValue(std::uint32_t value) { m_initialValue = value; }

    void RemoveAllPossibleValues() { m_entries.clear(); }
    std::wstring GetCurrentPossibleValueText() const { return GetPossibleValueText(GetValue()); }
    std::wstring GetCurrentPossibleValueSecondText() const { return GetPossibleValueSecondText(GetValue()); }
    // 0 also for a value without an entry.
    std::size_t GetCurrentPossibleValueIndex() const { return FindPosition(GetValue()).value_or(0); }

protected:
    using CListedValueParameter::CListedValueParameter;

private:
    bool Accepts(std::uint32_t value) const override { return GetPossibleValueText(value) != kUnknownValue; }

    std::optional<std::uint32_t> m_initialValue;
};

template <EValueType Type>
requires(IsEnumType(Type)) class CSizedEnumParameter final : public CEnumParameter {
public:
    CSizedEnumParameter(std::wstring name, IVirtualMemory& memory, ParameterId id)
        : CEnumParameter(Type, std::move(name), memory, id)
    {
    }
};

using CEnum8Parameter = CSizedEnumParameter<EValueType::EEnum8>;
using CEnum16Parameter = CSizedEnumParameter<EValueType::EEnum16>;
using CEnum24Parameter = CSizedEnumParameter<EValueType::EEnum24>;
using CEnum32Parameter = CSizedEnumParameter<EValueType::EEnum32>;
