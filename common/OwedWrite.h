// A write that puts the positioner back in its normal service, as a page hands it to the DTM when it is left, and as
// the DTM tells its user interfaces what it keeps.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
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
    /// As the DTM answers what it keeps: the write's identity there (0 in a write that a page hands), whether a
    /// sending of it is on its way (queued, under way, or waiting to be tried again), and whether it waits for a write
    /// of the user's that gives any of its parameters, whatever the value, and may still reach the positioner: what
    /// that write's choice takes is no longer owed once it ends.
    std::uint32_t id = 0;
    bool onItsWay = false;
    bool waits = false;

    bool Holds(ParameterId id) const;
    /// A kept write that the DTM no longer tries to deliver by itself, and nothing will settle unasked, of which the
    /// user has not heard yet.
    bool AwaitsTelling() const { return id != 0 && !onItsWay && !waits && !told && !stillOnKey.empty(); }
    /// The ParameterList that writes the values.
    std::wstring List() const;
    bool operator==(const OwedWrite&) const = default;

    /// One document for all of them.
    static std::wstring Write(const std::vector<OwedWrite>& writes);
    /// Throws std::runtime_error for a document that is not one, is longer than kMostCharacters, holds more writes
    /// than the DTM may keep (OwedWriteKind::MostKept) or a write of more parameters than a kind has, or names no
    /// value, a value longer than kMostValueCharacters or a parameter that is no number. Which kinds the writes are of,
    /// and whether the values suit, the DTM checks.
    static std::vector<OwedWrite> Read(std::wstring_view document);
    /// Whatever the DTM keeps it answers in one document, which its user interfaces read with Read: the most writes,
    /// each of the longest kind with every value and attribute at its longest, fit well within this.
    static constexpr std::size_t kMostCharacters = 4096;
    /// A number as the model writes it takes at most 25 characters ("%.18g" of the smallest negative double).
    static constexpr std::size_t kMostValueCharacters = 32;

    /// Whether a value that the positioner shows is the normal one, written as text: numbers are compared as numbers,
    /// and as the 32 bits in which the positioner keeps a fraction when either has one.
    static bool IsSameNumber(const std::wstring& shown, const std::wstring& normal);
};
