// Remembers what the positioner's values in the model were before a window put its own there for a write to send.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

/// A value that a window puts into the model is not the positioner's until a write has carried it there. A write that
/// the positioner refuses puts back what the model held before it, so that no window, reading the model, takes the
/// refused value for the positioner's, and no window's later put is lost. One record a parameter: the positioner's
/// value and the last value put over it. Any thread.
class CPutValues {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// One value of a write on its way, from the moment it is in the model until the positioner has answered.
    struct Sending {
        ParameterId id;
        Bytes positioners; ///< what the positioner held as far as the model knows
        Bytes sent;
        Bytes putBack; ///< for a refusal: a later window's put that the write went over, else the positioner's value
    };

    /// Runs `put` with nothing taken in between, and records what `value` reads before and after it. A value that has
    /// changed since the last put, by a read or another write, was the positioner's when this put came.
    void Record(ParameterId id, const std::function<Bytes()>& value, const std::function<void()>& put);

    /// Runs `send`, which puts into the model the value that a write carries, with nothing taken in between.
    Sending Send(ParameterId id, const std::function<Bytes()>& value, const std::function<void()>& send);
    /// The positioner has the value now.
    void Taken(const Sending& sending);
    /// The positioner did not take it: `putBack` puts the value back, unless a window has put another since.
    void Refused(const Sending& sending, const std::function<Bytes()>& value,
                 const std::function<void(const Bytes&)>& putBack);

private:
    struct Put {
        Bytes before;
        Bytes after;
    };

    std::mutex m_lock;
    std::map<ParameterId, Put> m_puts;
};
