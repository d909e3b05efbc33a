// The kinds of write that the pages owe the positioner once they are left, as one table: the parameters that each puts
// back, the mode request that ends the DTM's mode once the positioner has taken it, and the text that says what may
// stay on meanwhile. The DTM takes a handed write only when it is of one of these kinds.
#pragma once

#include "common/OwedWrite.h"

#include <span>

struct OwedWriteKind {
    struct Parameter {
        ParameterId id;
        /// The values that put it back; empty where the page gives back whatever the positioner had before.
        std::span<const wchar_t* const> normal;
    };

    const wchar_t* name; ///< for the trace
    std::span<const Parameter> parameters;
    const wchar_t* modeKey;   ///< empty where the DTM keeps no mode for it
    const wchar_t* modeValue; ///< what the mode request sends; null without one
    const wchar_t* stillOnKey;

    /// Whether the value is one of those that put the parameter back; true for any where the page gives back its own.
    bool IsNormal(ParameterId id, const std::wstring& value) const;

    /// The kind that has exactly the write's parameters, mode request and text, or null. A write without a mode request
    /// may name any value for it.
    static const OwedWriteKind* Of(const OwedWrite& write);
    static std::span<const OwedWriteKind> All();
};
