#include "dtm/device_model/parameters/CBitEnumParameter.h"

#include <stdexcept>

void CBitEnumParameter::ApplyInitialValue()
{
    const bool startsAtFirst = GetValueType() == EValueType::EBitEnum8 && !m_entries.empty();
    GetValueWrapper().SetInteger(startsAtFirst ? m_entries.front().value : 0);
}

std::uint32_t CBitEnumParameter::GetPossibleValue(std::size_t position) const
{
    if (position >= m_entries.size())
        throw std::runtime_error("Invalid index");
    return m_entries[position].value;
}

std::int32_t CBitEnumParameter::GetPossibleValueFlag(std::uint32_t value) const
{
    const auto position = FindPosition(value);
    return position ? m_entries[*position].flag : kUnknownFlag;
}

void CBitEnumParameter::SetPossibleValueFlag(std::uint32_t value, std::int32_t flag)
{
    if (const auto position = FindPosition(value))
        m_entries[*position].flag = flag;
}
