#include "dtm/device_model/parameters/CListedValueParameter.h"

#include "common/ValueRules.h"
#include "dtm/device_model/parameters/CIntegerValueWrapper.h"
#include "dtm/runtime/CLanguageSupport.h"

namespace {

struct Refusal {
    const wchar_t* textKey;
    const wchar_t* fixedText;
};

constexpr Refusal kEmpty{L"ENUMPARAMETER_EMPTY_STRING", L"Empty string not allowed."};
constexpr Refusal kInvalid{L"ENUMPARAMETER_INVALID_VALUE", L"Invalid value."};
constexpr Refusal kNotDefined{L"ENUMPARAMETER_VALUE_NOT_DEFINED", L"Value is not defined within enumeration."};

std::wstring TextOf(const Refusal& refusal, EValueType type)
{
    const bool translated =
        type == EValueType::EEnum8 || type == EValueType::EBitEnum8 || type == EValueType::EBitEnum32;
    return translated ? GetLanguageSupport().GetText(refusal.textKey) : refusal.fixedText;
}

} // namespace

CListedValueParameter::CListedValueParameter(EValueType type, std::wstring name, IVirtualMemory& memory, ParameterId id)
    : CPrimitiveParameter(std::move(name), std::make_unique<CIntegerValueWrapper>(type, memory, id))
{
}

bool CListedValueParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    const std::optional<std::uint32_t> value = ValueOf(text, errorText);
    if (value)
        GetValueWrapper().SetInteger(*value);
    return value.has_value();
}

bool CListedValueParameter::CanHold(const std::wstring& text, std::wstring& errorText) const
{
    return ValueOf(text, errorText).has_value();
}

std::optional<std::uint32_t> CListedValueParameter::ValueOf(const std::wstring& text, std::wstring& errorText) const
{
    const std::optional<std::uint32_t> value = ValueRules::ReadListed(text, GetValueWidth(GetValueType()));
    if (value && Accepts(*value))
        return value;
    errorText = TextOf(text.empty() ? kEmpty : value ? kNotDefined : kInvalid, GetValueType());
    return std::nullopt;
}

void CListedValueParameter::AddPossibleValue(std::uint32_t value, std::wstring_view textKey,
                                             std::wstring_view secondText)
{
    m_entries.push_back(
        {.value = Narrow(value), .textKey = CSharedText(textKey), .secondText = CSharedText(secondText)});
}

bool CListedValueParameter::TryGetPossibleValueAt(std::size_t position, std::uint32_t& value) const
{
    if (position >= m_entries.size())
        return false;
    value = m_entries[position].value;
    return true;
}

std::wstring CListedValueParameter::GetPossibleValueText(std::uint32_t value) const
{
    const auto position = FindPosition(value);
    return position ? m_entries[*position].textKey.Get() : kUnknownValue;
}

std::wstring CListedValueParameter::GetPossibleValueSecondText(std::uint32_t value) const
{
    const auto position = FindPosition(value);
    return position ? m_entries[*position].secondText.Get() : kUnknownValue;
}

std::optional<std::size_t> CListedValueParameter::FindPosition(std::uint32_t value) const
{
    for (std::size_t position = 0; position < m_entries.size(); ++position)
        if (m_entries[position].value == value)
            return position;
    return std::nullopt;
}

std::uint32_t CListedValueParameter::Narrow(std::uint32_t value) const
{
    const auto mask = static_cast<std::uint32_t>(GetHighestInteger(GetValueType()));
    return GetRawSize() <= sizeof(std::uint16_t) ? value & mask : value;
}
