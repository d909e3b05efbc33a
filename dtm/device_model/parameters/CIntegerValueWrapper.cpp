#include "dtm/device_model/parameters/CIntegerValueWrapper.h"

#include "dtm/device_model/parameters/CValueLock.h"

#include <stdexcept>
#include <type_traits>

namespace {

enum Setter : unsigned { kInt8 = 1, kInt16 = 2, kInt32 = 4, kUInt8 = 8, kUInt16 = 16, kUInt32 = 32 };

struct SlotRules {
    unsigned setters;
    const char* tooLarge = "Value is out of range";
};

// By width in bytes.
constexpr SlotRules kSignedSlots[] = {
    {kInt8 | kInt32, "Int32 used to set Int8Parameter is bigger than CHAR_MAX"},
    {kInt8 | kInt16 | kUInt8},
    {kInt8 | kInt16 | kInt32, "Int32 used for Int24Parameters is bigger than INT24_MAX"},
    {kInt8 | kInt16 | kInt32 | kUInt8 | kUInt16},
};
constexpr SlotRules kUnsignedSlots[] = {
    {kInt8 | kUInt8 | kUInt32, "UInt32 used for UInt8Parameter is bigger than UCHAR_MAX"},
    {kInt8 | kUInt8 | kUInt16},
    {kInt8 | kUInt8 | kUInt16 | kUInt32, "UInt32 used for UInt24Parameters is bigger than UINT24_MAX"},
    {kInt8 | kUInt8 | kUInt16 | kUInt32},
};

const SlotRules& RulesOf(EValueType type)
{
    return (IsSignedIntegerType(type) ? kSignedSlots : kUnsignedSlots)[GetValueWidth(type) - 1];
}

} // namespace

std::wstring CIntegerValueWrapper::GetValueText() const
{
    return std::to_wstring(GetInteger());
}

std::int64_t CIntegerValueWrapper::GetInteger() const
{
    const CValueLock lock(GetMemory());
    const CBinaryBuffer& buffer = GetMemory().GetBuffer(EBuffer::Working);
    return IsSigned() ? buffer.ReadSigned(GetOffset(), GetSize())
                      : static_cast<std::int64_t>(buffer.ReadUnsigned(GetOffset(), GetSize()));
}

void CIntegerValueWrapper::SetInteger(std::int64_t value)
{
    if (value > GetHighestInteger(GetValueType()))
        throw std::range_error(RulesOf(GetValueType()).tooLarge);
    if (value < GetLowestInteger(GetValueType()))
        throw std::range_error("Value is out of range");

    Modify([&](CBinaryBuffer& buffer) {
        if (value == GetInteger())
            return false;
        buffer.WriteInteger(static_cast<std::uint64_t>(value), GetOffset(), GetSize());
        return true;
    });
}

template <class Integer>
Integer CIntegerValueWrapper::GetAs() const
{
    if (std::is_signed_v<Integer> != IsSigned() || sizeof(Integer) < GetSize())
        Refuse();
    return static_cast<Integer>(GetInteger());
}

void CIntegerValueWrapper::SetThrough(unsigned setter, std::int64_t value)
{
    if (!(RulesOf(GetValueType()).setters & setter))
        Refuse();
    SetInteger(value);
}

std::int8_t CIntegerValueWrapper::GetInt8() const
{
    return GetAs<std::int8_t>();
}

std::int16_t CIntegerValueWrapper::GetInt16() const
{
    return GetAs<std::int16_t>();
}

std::int32_t CIntegerValueWrapper::GetInt32() const
{
    return GetAs<std::int32_t>();
}

std::uint8_t CIntegerValueWrapper::GetUInt8() const
{
    return GetAs<std::uint8_t>();
}

std::uint16_t CIntegerValueWrapper::GetUInt16() const
{
    return GetAs<std::uint16_t>();
}

std::uint32_t CIntegerValueWrapper::GetUInt32() const
{
    return GetAs<std::uint32_t>();
}

void CIntegerValueWrapper::SetInt8(std::int8_t value)
{
    // An unsigned value ignores a negative number.
    if (IsSigned() || value >= 0)
        SetThrough(kInt8, value);
}

void CIntegerValueWrapper::SetInt16(std::int16_t value)
{
    SetThrough(kInt16, value);
}

void CIntegerValueWrapper::SetInt32(std::int32_t value)
{
    SetThrough(kInt32, value);
}

void CIntegerValueWrapper::SetUInt8(std::uint8_t value)
{
    SetThrough(kUInt8, value);
}

void CIntegerValueWrapper::SetUInt16(std::uint16_t value)
{
    SetThrough(kUInt16, value);
}

void CIntegerValueWrapper::SetUInt32(std::uint32_t value)
{
    SetThrough(kUInt32, value);
}
