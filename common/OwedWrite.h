// A write that puts the positioner back in its normal service, as the user interface hands it to the DTM when the
// device's window closes and takes it back when a window opens again.
#pragma once

#include "common/ParameterId.h"
#include "common/RequestType.h"

#include <string>
#include <string_view>
#include <vector>

struct OwedWrite {
    struct Value {
        ParameterId id;
        std::wstring value; ///< locale-free, as the positioner has it in normal service
        bool operator==(const Value&) const = default;
    };

    std::vector<Value> values;
    std::wstring modeKey;   ///< the mode request that ends the DTM's mode once the write is taken; empty for none
    std::wstring modeValue; ///< its value
    std::wstring stillOnKey;
    bool told = false; ///< the user has heard that the positioner may stay out of service

    bool Holds(ParameterId id) const;
    /// The ParameterList that writes the values.
    std::wstring List() const;
    bool operator==(const OwedWrite&) const = default;

    /// One document for all of them.
    static std::wstring Write(const std::vector<OwedWrite>& writes);
    /// Throws std::runtime_error for a document that is not one, is longer than kMostCharacters, holds more writes
    /// than there are kinds of them or a write of more parameters than a kind has, or names no value or a parameter
    /// that is no number. Which kinds the writes are of, and whether the values suit, the DTM checks.
    static std::vector<OwedWrite> Read(std::wstring_view document);
    /// Many times what all the kinds of write together take.
    static constexpr std::size_t kMostCharacters = 4096;

    /// What a request of a user interface writes, as the DTM reads it: a value is empty where the request writes what
    /// the DTM's model holds. Nothing for a request that writes nothing; throws for a list that cannot be read.
    static std::vector<Value> WrittenBy(RequestType type, std::wstring_view argument);

    /// Whether a value that the positioner shows is the normal one, written as text: numbers are compared as numbers,
    /// and as the 32 bits in which the positioner keeps a fraction when either has one.
    static bool IsSameNumber(const std::wstring& shown, const std::wstring& normal);
};
