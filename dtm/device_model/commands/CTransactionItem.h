// One stretch of a command's data bytes: a parameter's value or a constant.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>

enum class ETransactionItemKind {
    Parameter = 0,
    ConstantByte = 1,
    ConstantWord = 3,
    IndexedParameter = 4, ///< in a response: two bytes that are skipped, then the value
};

struct CTransactionItem {
    /// The packing mask of an item that takes its bytes whole.
    static constexpr std::uint32_t kWholeValue = 0;

    ETransactionItemKind kind = ETransactionItemKind::Parameter;
    ParameterId parameter{};
    std::uint16_t constant = 0;              ///< what a request sends; what the last response held
    std::uint32_t packingMask = kWholeValue; ///< the bits of a field that shares its bytes with another item
};
