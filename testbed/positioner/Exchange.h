// What passes between a host and the simulated positioner, and what can go wrong on the way.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testbed {

using Bytes = std::vector<std::uint8_t>;

namespace ResponseCode {
inline constexpr std::uint8_t kSuccess = 0;
inline constexpr std::uint8_t kInvalidSelection = 2;
inline constexpr std::uint8_t kTooLarge = 3;
inline constexpr std::uint8_t kTooFewBytes = 5;
inline constexpr std::uint8_t kWriteProtected = 7;
inline constexpr std::uint8_t kAccessRestricted = 16;
inline constexpr std::uint8_t kBusy = 32;
inline constexpr std::uint8_t kNotImplemented = 64;
} // namespace ResponseCode

enum class FaultKind {
    WrongIdentity,       ///< command 0 names another kind of device
    ResponseCode,        ///< the device refuses with `value`
    CommunicationStatus, ///< the request reached the device garbled; `value` is the status byte, bit 7 set
    CommunicationError,  ///< the channel answers with an error document
    ShortAnswer,         ///< the command is carried out, but only `value` data bytes come back
    Silence,             ///< the request is lost and never answered
    Abort,               ///< the channel drops the connection instead of answering
    LostAnswer,          ///< the command is carried out, then the channel drops the connection instead of answering
};

struct Fault {
    static constexpr int kAlways = -1;

    FaultKind kind;
    std::uint8_t value = 0;
    /// Without one the fault hits any command but 0, so that the host's identity check does not use it up.
    std::optional<unsigned> command{};
    int skip = 0;  ///< how many such exchanges go well first
    int count = 1; ///< how many go wrong then
    /// With one, the fault hits only a list command (200 or 201) that names this variable.
    std::optional<ParameterId> variable{};
};

struct Exchange {
    unsigned command = 0;
    Bytes request{};
    std::uint8_t responseCode = ResponseCode::kSuccess;
    Bytes response{};
    std::optional<FaultKind> fault{};
};

/// One variable that the host has written.
struct VariableWrite {
    ParameterId id{};
    double value = 0;    ///< in engineering units; 0 for a text or a date
    std::wstring text{}; ///< for a text

    bool operator==(const VariableWrite&) const = default;
};

} // namespace testbed
