// The kept writes that met no verdict on the device: nothing of them went out, so they have not ended, and they wait,
// their records open, until the device is known again, on this connection or the next.
#pragma once

#include "dtm/core/CRequestQueue.h"

#include <vector>

/// Worker thread only.
class CUnsentWrites {
public:
    /// As many as the queue holds: a device that never answers does not pile up writes without end.
    static constexpr std::size_t kMostKept = CRequestQueue::kDefaultLimit;

    /// Keeps the request for later; false when as many wait already.
    bool Keep(const CommandRequest& request);
    /// Queues them again at the head, in the order in which they were kept; one that the queue does not take now waits
    /// on.
    void Queue(CRequestQueue& queue);

private:
    std::vector<CommandRequest> m_kept;
};
