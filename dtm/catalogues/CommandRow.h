// Everything that the catalogue says about one HART command, as constant data.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/device_model/commands/CHARTResponseCode.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

/// Consecutive parameter identifiers, for a range-for. The standard's iota view would do, but clang-tidy's compiler
/// cannot read it in this library.
struct ParameterIds {
    struct Iterator {
        using value_type = ParameterId;
        using difference_type = std::ptrdiff_t;

        ParameterId id{};
        constexpr ParameterId operator*() const { return id; }
        constexpr Iterator& operator++()
        {
            ++id;
            return *this;
        }
        constexpr Iterator operator++(int) { return {id++}; }
        constexpr bool operator==(const Iterator&) const = default;
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {last + 1}; }

    ParameterId first;
    ParameterId last;
};
static_assert(std::input_iterator<ParameterIds::Iterator>);

/// A stretch of a command's data: one parameter, parameters with consecutive identifiers, or a byte of no parameter.
struct CommandField {
    constexpr CommandField(ParameterId id) : first(id), last(id) {}
    constexpr CommandField(ParameterId from, ParameterId to) : first(from), last(to) {}

    static constexpr CommandField Byte(std::uint8_t value)
    {
        CommandField field(0, -1);
        field.byte = value;
        return field;
    }

    /// Empty for a byte of no parameter.
    constexpr ParameterIds Parameters() const { return {first, last}; }

    ParameterId first;
    ParameterId last;
    std::optional<std::uint8_t> byte{};
};

using CommandLayout = std::span<const CommandField>;

struct ResponseCodeRow {
    unsigned code;
    EResponseCodeType type;
    std::wstring_view descriptionKey;
};

struct CommandRow {
    unsigned number;
    CommandDirection direction;
    CommandField keys; ///< the parameters whose read, or write, chooses this command
    CommandLayout request;
    CommandLayout response;
    std::span<const ResponseCodeRow> responseCodes;
};
