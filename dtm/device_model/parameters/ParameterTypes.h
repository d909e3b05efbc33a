// The codes that classify parameters and their values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class EValueType : std::int32_t {
    EUInt8 = 10,
    EUInt16 = 11,
    EUInt24 = 12,
    EUInt32 = 13,
    EInt16 = 14,
    EInt8 = 15,
    EInt32 = 16,
    EInt24 = 17,
    EFloat = 20,
    EDouble = 21,
    EEnum8 = 30,
    EEnum16 = 31,
    EEnum24 = 32,
    EEnum32 = 33,
    EBitEnum8 = 40,
    EBitEnum16 = 41,
    EBitEnum24 = 42,
    EBitEnum32 = 43,
    EPackedAscii = 50,
    EAscii = 51,
    EDate = 60,
    ETime = 61,
    // These have a name but no parameter class.
    EFFOctet = 70,
    EFFBitString = 71,
    EFFVisible = 72,
    EFFTimeValue = 73,
    EFFDateAndTime = 74,
    EFFDuration = 75,
};

enum class EParameterType : std::int32_t {
    EPrimitive = 1,
    EReferenceArray = 2,
    EValueStruct = 3,
    EReferenceStruct = 4,
    EHARTIndexArray = 5,
};

enum class EAccessMode : std::int32_t { ReadOnly = 0, ReadWrite = 2 };

// The names that parameter descriptions carry.
std::wstring GetValueTypeName(EValueType type);
std::wstring GetParameterTypeName(EParameterType kind);

constexpr bool IsUnsignedIntegerType(EValueType type)
{
    return type >= EValueType::EUInt8 && type <= EValueType::EUInt32;
}
constexpr bool IsSignedIntegerType(EValueType type)
{
    return type >= EValueType::EInt16 && type <= EValueType::EInt24;
}
constexpr bool IsFloatingPointType(EValueType type)
{
    return type == EValueType::EFloat || type == EValueType::EDouble;
}
constexpr bool IsEnumType(EValueType type)
{
    return type >= EValueType::EEnum8 && type <= EValueType::EEnum32;
}
constexpr bool IsBitEnumType(EValueType type)
{
    return type >= EValueType::EBitEnum8 && type <= EValueType::EBitEnum32;
}
constexpr bool IsStringType(EValueType type)
{
    return type == EValueType::EPackedAscii || type == EValueType::EAscii;
}

// The number of bytes of a value; only texts need their length in characters. 0 for a type without a class.
constexpr std::size_t GetValueWidth(EValueType type, std::size_t length = 0)
{
    using enum EValueType;
    switch (type) {
    case EUInt8:
    case EInt8:
    case EEnum8:
    case EBitEnum8: return 1;
    case EUInt16:
    case EInt16:
    case EEnum16:
    case EBitEnum16: return 2;
    case EUInt24:
    case EInt24:
    case EEnum24:
    case EBitEnum24:
    case EDate: return 3;
    case EUInt32:
    case EInt32:
    case EEnum32:
    case EBitEnum32:
    case EFloat: return 4;
    case ETime: return 6;
    case EDouble: return 8;
    case EPackedAscii: return length / 4 * 3;
    case EAscii: return length;
    default: return 0;
    }
}

// The smallest and the largest value of an integer, enumeration or bit-enumeration type.
constexpr std::int64_t GetLowestInteger(EValueType type)
{
    return IsSignedIntegerType(type) ? -(std::int64_t{1} << (8 * GetValueWidth(type) - 1)) : 0;
}

constexpr std::int64_t GetHighestInteger(EValueType type)
{
    return GetLowestInteger(type) + (std::int64_t{1} << (8 * GetValueWidth(type))) - 1;
}
