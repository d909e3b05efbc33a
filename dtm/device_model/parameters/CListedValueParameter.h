// What enumerations and bit enumerations share: an unsigned value and a list of what it can mean.
#pragma once

#include "dtm/device_model/parameters/CPossibleEnumValue.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"

#include <optional>

// The list keeps the order of addition and may hold a value twice; lookups find the first.
class CListedValueParameter : public CPrimitiveParameter {
public:
    // The answer of the text lookups for a value without an entry.
    static constexpr wchar_t kUnknownValue[] = L"UNKNOWN VALUE";

    // The text is the value in decimal, not an entry's key.
    bool SetValueFromText(const std::wstring& text, std::wstring& errorText) override;
    /// Whether SetValueFromText would take the text; the value stays as it is.
    bool CanHold(const std::wstring& text, std::wstring& errorText) const;

    void ReservePossibleValues(std::size_t count) { m_entries.reserve(count); }
    void AddPossibleValue(std::uint32_t value, std::wstring_view textKey, std::wstring_view secondText = {});
    const std::vector<CPossibleEnumValue>& GetPossibleValues() const { return m_entries; }
    std::size_t GetPossibleValueCount() const { return m_entries.size(); }
    bool TryGetPossibleValueAt(std::size_t position, std::uint32_t& value) const;
    std::wstring GetPossibleValueText(std::uint32_t value) const;
    std::wstring GetPossibleValueSecondText(std::uint32_t value) const;

    std::uint32_t GetValue() const { return static_cast<std::uint32_t>(GetValueWrapper().GetInteger()); }

protected:
    CListedValueParameter(EValueType type, std::wstring name, IVirtualMemory& memory, ParameterId id);

    virtual bool Accepts(std::uint32_t value) const = 0;
    std::optional<std::size_t> FindPosition(std::uint32_t value) const;
    std::optional<std::uint32_t> ValueOf(const std::wstring& text, std::wstring& errorText) const;
    // Values of up to 16 bits are cut to their width.
    std::uint32_t Narrow(std::uint32_t value) const;

    std::vector<CPossibleEnumValue> m_entries;
};
