// Remembers what the positioner's values in the model were before a window put its own there for a write to send.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

/// A value that a window puts into the model is not the positioner's until a write has carried it there. A write that
/// the positioner refuses puts back what the model held before, so that no window, reading the model, takes the
/// refused value for the positioner's. Any thread.
class CPutValues {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Put {
        Bytes before;
        Bytes after;
    };

    /// Runs `put` with nothing taken in between, and records what `value` reads before and after it. A value that has
    /// changed since the last put, by a read or another write, was the positioner's when this put came.
    void Record(ParameterId id, const std::function<Bytes()>& value, const std::function<void()>& put);
    /// The put of the parameter, for a write that carries it from the model: that write keeps it or takes it back.
    std::optional<Put> Take(ParameterId id);

private:
    std::mutex m_lock;
    std::map<ParameterId, Put> m_puts;
};
