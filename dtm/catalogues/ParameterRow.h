// Everything that a catalogue says about one parameter, as constant data.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/parameters/ParameterTypes.h"

#include <optional>
#include <span>
#include <string_view>

struct EnumEntry {
    std::uint8_t value;
    std::wstring_view textKey;
};

// Inclusive bounds in device units.
struct DeviceRange {
    double low;
    double high;
};

struct ParameterRow {
    ParameterId id{};
    std::wstring_view name{};
    EValueType type{};
    EAccessMode access{};
    std::uint16_t length = 0; // characters of a text
    std::optional<DeviceRange> range{};
    double factor = 1; // engineering value = device value * factor
    // What a number is set to at creation, in engineering units. One outside the range is refused and leaves zero.
    std::optional<double> initial{};
    std::span<const EnumEntry> values{};
    bool startsAtFirstValue = false;
    // What ApplyInitialValue gives an enumeration; creation does not apply it.
    std::optional<std::uint8_t> defaultValue{};
    std::wstring_view format{};
    std::wstring_view unit{};
    std::optional<ParameterId> unitParameter{};
    std::wstring_view label{};
    std::wstring_view tooltip{};

private:
    // Defined before the builders that call it: clang evaluates a table only so.
    template <class Field, class Value>
    constexpr ParameterRow With(Field ParameterRow::*field, Value value) const
    {
        ParameterRow row = *this;
        row.*field = Field(value);
        return row;
    }

public:
    // The number of bytes that the value takes, in a memory and on the wire.
    constexpr std::size_t Width() const { return GetValueWidth(type, length); }

    constexpr ParameterRow Length(std::uint16_t characters) const { return With(&ParameterRow::length, characters); }
    constexpr ParameterRow Range(DeviceRange bounds) const { return With(&ParameterRow::range, bounds); }
    constexpr ParameterRow Range(double low, double high) const { return Range({low, high}); }
    constexpr ParameterRow Factor(double value) const { return With(&ParameterRow::factor, value); }
    constexpr ParameterRow Initial(double value) const { return With(&ParameterRow::initial, value); }
    constexpr ParameterRow Values(std::span<const EnumEntry> list) const { return With(&ParameterRow::values, list); }
    constexpr ParameterRow StartAtFirst() const { return With(&ParameterRow::startsAtFirstValue, true); }
    constexpr ParameterRow Default(std::uint8_t value) const { return With(&ParameterRow::defaultValue, value); }
    constexpr ParameterRow Format(std::wstring_view text) const { return With(&ParameterRow::format, text); }
    constexpr ParameterRow Unit(std::wstring_view key) const { return With(&ParameterRow::unit, key); }
    constexpr ParameterRow UnitFrom(ParameterId other) const { return With(&ParameterRow::unitParameter, other); }
    constexpr ParameterRow Label(std::wstring_view key) const { return With(&ParameterRow::label, key); }
    constexpr ParameterRow Tooltip(std::wstring_view key) const { return With(&ParameterRow::tooltip, key); }
};
