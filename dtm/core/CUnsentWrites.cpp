#include "dtm/core/CUnsentWrites.h"

#include <ranges>
#include <utility>

bool CUnsentWrites::Keep(const CommandRequest& request)
{
    if (m_kept.size() >= kMostKept)
        return false;
    m_kept.push_back(request);
    return true;
}

// Whatever waits in the queue was asked after them, so they go first, in the order in which they were asked.
void CUnsentWrites::Queue(CRequestQueue& queue)
{
    std::vector<CommandRequest> waiting;
    for (CommandRequest& request : std::exchange(m_kept, {}) | std::views::reverse) {
        bool queued = false;
        try {
            queued = queue.Push(request, CRequestQueue::Position::First);
        } catch (...) {
            // Whatever keeps the queue from taking it now, it waits for the next time the device is known.
        }
        if (!queued)
            waiting.insert(waiting.begin(), std::move(request));
    }
    m_kept = std::move(waiting);
}
