/*
 * Answers from one constant table how a value type is described, edited, exported and sent through
 * a process channel. GetTraits scans the table by the type column, so the order of the rows has no
 * meaning and a second row for the same type would never be reached. A code without a row gets a
 * shared fallback entry instead of an error, so callers need no check of their own.
 */
#include "dtm/device_model/services/ValueTypeTraits.h"

#include <algorithm>

namespace {

using enum EValueType;
using Kind = ParameterDescriptionKind;
using Control = ControlKind;
using Fdt = FdtDataType;

// Two codes without a name of their own.
constexpr EValueType kUnspecified{0};
constexpr EValueType kOpaque{76};

// clang-format off
constexpr ValueTypeTraits kTraits[] = {
//   value type      description           control                 exported as         channel             length
    {kUnspecified,   Kind::Other,          Control::None,          Fdt::None,          Fdt::DtmSpecific,   L"0"},
    {EUInt8,         Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Unsigned,      L"1"},
    {EUInt16,        Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Unsigned,      L"2"},
    {EUInt24,        Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Unsigned,      L"3"},
    {EUInt32,        Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Unsigned,      L"4"},
    {EInt8,          Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Int,           L"1"},
    {EInt16,         Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Int,           L"2"},
    {EInt24,         Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Int,           L"3"},
    {EInt32,         Kind::Numeric,        Control::Text,          Fdt::Int,           Fdt::Int,           L"4"},
    {EFloat,         Kind::Numeric,        Control::Text,          Fdt::Float,         Fdt::Float,         L"4"},
    {EDouble,        Kind::Numeric,        Control::Text,          Fdt::Double,        Fdt::Double,        L"8"},
    {EEnum8,         Kind::Enumeration,    Control::ComboBox,      Fdt::Enumerator,    Fdt::Enumerator,    L"1"},
    {EEnum16,        Kind::Enumeration,    Control::None,          Fdt::None,          Fdt::Enumerator,    L"2"},
    {EEnum24,        Kind::Enumeration,    Control::None,          Fdt::None,          Fdt::Enumerator,    L"3"},
    {EEnum32,        Kind::Enumeration,    Control::None,          Fdt::None,          Fdt::Enumerator,    L"4"},
    {EBitEnum8,      Kind::BitEnumeration, Control::BitEnumerated, Fdt::BitEnumerator, Fdt::BitEnumerator, L"1"},
    {EBitEnum16,     Kind::BitEnumeration, Control::BitEnumerated, Fdt::BitEnumerator, Fdt::BitEnumerator, L"2"},
    {EBitEnum24,     Kind::BitEnumeration, Control::None,          Fdt::None,          Fdt::BitEnumerator, L"3"},
    {EBitEnum32,     Kind::BitEnumeration, Control::BitEnumerated, Fdt::BitEnumerator, Fdt::BitEnumerator, L"4"},
    {EPackedAscii,   Kind::String,         Control::PackedAscii,   Fdt::PackedAscii,   Fdt::PackedAscii,   L"0"},
    {EAscii,         Kind::String,         Control::Text,          Fdt::Ascii,         Fdt::Ascii,         L"0"},
    {EDate,          Kind::DateTime,       Control::None,          Fdt::Date,          Fdt::Date,          L"10"},
    {ETime,          Kind::DateTime,       Control::None,          Fdt::None,          Fdt::Time,          L"8"},
    {EFFOctet,       Kind::String,         Control::None,          Fdt::None,          Fdt::None,          L""},
    {EFFBitString,   Kind::String,         Control::None,          Fdt::None,          Fdt::None,          L""},
    {EFFVisible,     Kind::String,         Control::None,          Fdt::None,          Fdt::None,          L""},
    {EFFTimeValue,   Kind::DateTime,       Control::None,          Fdt::None,          Fdt::None,          L""},
    {EFFDateAndTime, Kind::DateTime,       Control::None,          Fdt::None,          Fdt::None,          L""},
    {EFFDuration,    Kind::DateTime,       Control::None,          Fdt::None,          Fdt::None,          L""},
    {kOpaque,        Kind::Opaque,         Control::None,          Fdt::None,          Fdt::None,          L""},
};
// clang-format on

constexpr ValueTypeTraits kUnknown{kUnspecified, Kind::Other, Control::None, Fdt::None, Fdt::None, L""};

} // namespace

// The reference points to constant static data and stays valid for the whole run. EUInt24, for
// example, is exported as Int, but its channel type is Unsigned with the length "3". EEnum16 has a
// channel type and the length "2", yet neither a control nor an export type, so the columns have
// to be read independently of each other.
const ValueTypeTraits& GetTraits(EValueType type)
{
    const auto found = std::ranges::find(kTraits, type, &ValueTypeTraits::type);
    // The fallback carries the type code 0, not the code that was asked for, so the type field of
    // the result may differ from the argument. Code 0 itself has a row and gets DtmSpecific with
    // the length "0", while a code without a row gets the channel type None and an empty length.
    return found == std::end(kTraits) ? kUnknown : *found;
}
