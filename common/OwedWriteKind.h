// The kinds of write that put the positioner back in its normal service, as one table: the modes that pages put it in
// and the DTM puts back when the frame takes the channel back, and the settings that pages give back as they are left.
// Each row says which parameters it puts back and with what, the mode requests that start and end its mode, and the
// text that says what may stay on meanwhile. Pages hand, and the DTM takes and puts back, only what a row says.
#pragma once

#include "common/OwedWrite.h"

#include <span>

struct OwedWriteKind {
    enum class Id {
        HdrlOriginals,
        Trending,
        CommandInput,
        StrokeCalibration,
        Signature,
        OutputCard1,
        OutputCard2,
        EventRecording,
    };

    struct Parameter {
        ParameterId id;
        /// The values that put it back; empty where any that the parameter can hold does.
        std::span<const wchar_t* const> normal;
        /// Whether the one who owes the write gives its value, what the positioner had before; otherwise the first
        /// normal value is written.
        bool given = false;
        /// For a given value: the mode request whose value the DTM writes back at a release.
        const wchar_t* recordedBy = nullptr;
    };

    /// Who puts the positioner back.
    enum class Restorer {
        Page, ///< a page hands the write as it is left; the DTM keeps it, and puts back a mode that is still on
        Dtm,  ///< the DTM alone, at a release, by a write that it keeps until the positioner has taken it
        /// as Dtm, each try of the write by the parameter's own write command rather than a list
        DtmCommand,
    };

    Id id;
    const wchar_t* name; ///< for the trace
    std::span<const Parameter> parameters;
    const wchar_t* startKey;   ///< the mode request that starts its mode; empty where the DTM keeps no mode for it
    const wchar_t* startValue; ///< null where any value starts it, being one that the write puts back
    const wchar_t* endKey;     ///< the mode request that ends its mode once the positioner has taken the write
    const wchar_t* endValue;   ///< null without a mode
    const wchar_t* stillOnKey; ///< what may stay on while the positioner has not taken the write
    Restorer restorer;

    constexpr bool HasMode() const { return *startKey != L'\0'; }
    /// Whether the value is one of those that put the parameter back, compared as numbers (OwedWrite::IsSameNumber):
    /// the positioner keeps a number, and "0.0" puts it back as "0" does.
    bool IsNormal(ParameterId id, const std::wstring& value) const;
    /// The value that puts the parameter back where the kind says it itself, as a page writes it too. Throws
    /// std::invalid_argument for a parameter that the kind lacks or whose value is given.
    const wchar_t* NormalOf(ParameterId id) const;
    /// The write that puts it back: each parameter with its first normal value, or with the value given for it where
    /// it is given; the mode request that ends its mode; the text of what may stay on. A given parameter that has no
    /// value is left out. Throws std::invalid_argument for a value of a parameter that the kind lacks or puts back with
    /// a value of its own.
    OwedWrite Owe(std::span<const OwedWrite::Value> given = {}) const;

    static const OwedWriteKind& Of(Id id);
    /// The kind that a page hands that has exactly the write's parameters, mode request and text, or null. A write
    /// without a mode request may name any value for it.
    static const OwedWriteKind* Of(const OwedWrite& write);
    /// In the order in which the DTM puts the modes back at a release.
    static std::span<const OwedWriteKind> All();
    /// Whether the DTM writes these values by their parameters' own write commands: they are all of kinds that it
    /// puts back so (Restorer::DtmCommand).
    static bool IsWrittenByOwnCommands(std::span<const OwedWrite::Value> values);
    /// The most writes that the DTM may keep at once: one of each kind that a page hands, and one for each mode that
    /// it may put back itself by a kept write when the frame takes the channel back.
    static std::size_t MostKept();
};
