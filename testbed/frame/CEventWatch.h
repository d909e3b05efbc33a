// What the DTM tells the frame while one wait lasts, kept for that wait alone.
#pragma once

#include "testbed/frame/FrameEvent.h"

#include <functional>
#include <optional>
#include <vector>

namespace testbed {

class CFrameSite;

// The frame's own record of events may be emptied at any time, by a test between its steps or by the frame program's
// housekeeping in the middle of a wait. A wait that looks for its event in a watch of its own cannot lose it so.
// The site has to outlive the watch.
class CEventWatch {
public:
    // Sees every event that the site records from now on.
    explicit CEventWatch(CFrameSite& site);
    CEventWatch(const CEventWatch&) = delete;
    CEventWatch& operator=(const CEventWatch&) = delete;
    ~CEventWatch();

    const std::vector<FrameEvent>& Seen() const { return m_seen; }
    std::vector<FrameEvent> Seen(EventKind kind) const;
    std::size_t Count(EventKind kind) const;
    // The first event seen that the test accepts; empty when there is none yet.
    std::optional<FrameEvent> Find(const std::function<bool(const FrameEvent&)>& test) const;

private:
    friend class CFrameSite;

    CFrameSite& m_site;
    std::vector<FrameEvent> m_seen;
};

} // namespace testbed
