// Keeps the order in which the writes of the positioner's parameters were asked for, whatever order they go out in.
#pragma once

#include "common/ParameterId.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

/// Every write that sends a parameter, a window's single write or list, a kept write or a download, takes a number as
/// it is asked for. The queue lets a single write or a download go before no waiting request that sends one of its
/// values (`CRequestQueue::Push`), so a write overtakes another only where the commands that it sends on its turn carry
/// a parameter that those worked out at its ask did not: then the earlier one sends the positioner's value for it, so
/// that the value asked last is the one that stays. A write that ends without the positioner taking its value
/// overtakes nothing. Only a value that a write chose counts, never one that its command takes along as the positioner
/// holds it.
///
/// Any thread.
class CSendOrder {
public:
    /// The number of a write asked for now, later than every number given before.
    using Ask = std::uint64_t;
    Ask NewAsk() { return ++m_lastAsk; }

    /// The positioner took the value that the write numbered `ask` chose for the parameter.
    void Took(Ask ask, ParameterId id);
    /// Whether a write asked for after `ask` has had the positioner take a value of its own for the parameter.
    bool IsOvertaken(Ask ask, ParameterId id) const;

private:
    mutable std::mutex m_lock;
    /// For each parameter, the latest ask whose value the positioner took.
    std::map<ParameterId, Ask> m_lastTaken;
    std::atomic<Ask> m_lastAsk = 0;
};
