// What the DTM last said about one parameter. The texts change with the next request for that parameter.
#pragma once

#include "common/MemoryId.h"

#include <string>

/// The types that the control tells apart by their codes; all others, the wider choices and sets of bits and plain
/// text among them, are Unknown to it, and a caller that needs more reads the type's name.
enum class DescribedValueType {
    Unknown = 0,
    UInt8 = 10,
    UInt16 = 11,
    UInt24 = 12,
    UInt32 = 13,
    Int16 = 14,
    Int8 = 15,
    Int32 = 16,
    Int24 = 17,
    Float = 20,
    Double = 21,
    Enum8 = 30,
    BitEnum8 = 40,
    PackedAscii = 50,
    Date = 60,
};

enum class DescribedParameterType { Unspecified, Primitive, ReferenceArray, ValueStruct, ReferenceStruct };

/// The time of day of a parameter's last change.
struct ParameterTimestamp {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint32_t millisecond = 0;

    bool operator==(const ParameterTimestamp&) const = default;
};

class IParameterDescription {
public:
    virtual ~IParameterDescription() = default;

    virtual const std::wstring& GetLabel() const = 0;
    virtual const std::wstring& GetTooltip() const = 0;
    virtual const std::wstring& GetValue() const = 0;
    virtual const std::wstring& GetUnit() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual DescribedValueType GetValueType() const = 0;
    virtual DescribedParameterType GetParameterType() const = 0;
    virtual ParameterTimestamp GetTimestamp() const = 0;

    /// Asks the DTM again.
    virtual void Update(MemoryId memory) = 0;
};
