// Everything that the catalogue says about one HART command, as constant data.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/device_model/commands/CHARTResponseCode.h"

#include <optional>
#include <ranges>
#include <span>
#include <string_view>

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
    constexpr auto Parameters() const { return std::views::iota(first, last + 1); }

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
