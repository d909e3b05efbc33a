/*
 * Turns the codes of value types and parameter kinds into their names, the former by searching a
 * table and the latter by a switch. A code that is not listed yields a fixed placeholder name
 * instead of an error, so callers get a text in either case.
 */
#include "dtm/device_model/parameters/ParameterTypes.h"

#include <utility>

namespace {

using enum EValueType;

// Nothing ties this table to the enumeration: a new EValueType needs its own entry here, or its
// name silently becomes the placeholder. The order of the entries does not matter, because the
// search compares codes.
constexpr std::pair<EValueType, const wchar_t*> kValueTypeNames[] = {
    {EUInt8, L"EUInt8"},
    {EUInt16, L"EUInt16"},
    {EUInt24, L"EUInt24"},
    {EUInt32, L"EUInt32"},
    {EInt8, L"EInt8"},
    {EInt16, L"EInt16"},
    {EInt24, L"EInt24"},
    {EInt32, L"EInt32"},
    {EFloat, L"EFloat"},
    {EDouble, L"EDouble"},
    {EEnum8, L"EEnum8"},
    {EEnum16, L"EEnum16"},
    {EEnum24, L"EEnum24"},
    {EEnum32, L"EEnum32"},
    {EBitEnum8, L"EBitEnum8"},
    {EBitEnum16, L"EBitEnum16"},
    {EBitEnum24, L"EBitEnum24"},
    {EBitEnum32, L"EBitEnum32"},
    {EPackedAscii, L"EPackedAscii"},
    {EAscii, L"EAscii"},
    {EDate, L"EDate"},
    {ETime, L"ETime"},
    {EFFOctet, L"EFFOctet"},
    {EFFBitString, L"EFFBitString"},
    {EFFVisible, L"EFFVisible"},
    {EFFTimeValue, L"EFFTimeValue"},
    {EFFDateAndTime, L"EFFDateAndTime"},
    {EFFDuration, L"EFFDuration"},
};

} // namespace

std::wstring GetValueTypeName(EValueType type)
{
    for (const auto& [code, name] : kValueTypeNames)
        if (code == type)
            return name;
    return L"EUnknownValueType";
}

std::wstring GetParameterTypeName(EParameterType kind)
{
    switch (kind) {
    case EParameterType::EPrimitive: return L"EPrimitive";
    case EParameterType::EReferenceArray: return L"EReferenceArray";
    case EParameterType::EValueStruct: return L"EValueStruct";
    case EParameterType::EReferenceStruct: return L"EReferenceStruct";
    default: return L"EUnspecifiedParameterType";
    }
}
