#include "testbed/frame/CEventWatch.h"

#include "testbed/frame/CFrameSite.h"

#include <algorithm>

namespace testbed {

CEventWatch::CEventWatch(CFrameSite& site) : m_site(site)
{
    m_site.m_watches.push_back(this);
}

CEventWatch::~CEventWatch()
{
    std::erase(m_site.m_watches, this);
}

std::vector<FrameEvent> CEventWatch::Seen(EventKind kind) const
{
    std::vector<FrameEvent> found;
    std::ranges::copy_if(m_seen, std::back_inserter(found),
                         [&](const FrameEvent& event) { return event.kind == kind; });
    return found;
}

std::size_t CEventWatch::Count(EventKind kind) const
{
    return static_cast<std::size_t>(std::ranges::count(m_seen, kind, &FrameEvent::kind));
}

std::optional<FrameEvent> CEventWatch::Find(const std::function<bool(const FrameEvent&)>& test) const
{
    const auto found = std::ranges::find_if(m_seen, test);
    if (found == m_seen.end())
        return std::nullopt;
    return *found;
}

} // namespace testbed
