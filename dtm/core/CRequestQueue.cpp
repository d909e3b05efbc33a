#include "dtm/core/CRequestQueue.h"

#include <algorithm>

namespace {

bool SurvivesFlush(const CommandRequest& request)
{
    return request.Is(RequestType::KeptWriteParameter) || request.Is(RequestType::KeptWriteList) ||
           request.Is(RequestType::KeptWriteSeveralValues) || request.kind == CommandRequest::Kind::OwedWrite;
}

bool IsSame(const CommandRequest& one, const CommandRequest& other)
{
    return one.kind == other.kind && one.type == other.type && one.memory == other.memory && one.text == other.text;
}

} // namespace

// Every start of the worker hands it this handler, through which IsWaiting sees the request that it carries out.
CRequestQueue::CRequestQueue(Handler handler)
    : m_handler([this, handler = std::move(handler)](const CommandRequest& request) { Carry(handler, request); })
{
}

bool CRequestQueue::Push(CommandRequest request, Position position)
{
    m_queue.Start(m_handler);
    if (request.id == 0)
        request.id = NewId();
    auto item = std::make_unique<CommandRequest>(std::move(request));
    return position == Position::Head ? m_queue.PushFront(std::move(item)) : m_queue.Push(std::move(item));
}

RequestNumber CRequestQueue::Issue()
{
    constexpr std::size_t kMostIssued = 64;
    const RequestNumber id = NewId();
    const std::scoped_lock lock(m_issuedLock);
    if (m_issued.size() >= kMostIssued)
        m_issued.erase(m_issued.begin());
    m_issued.insert(id);
    return id;
}

bool CRequestQueue::Redeem(RequestNumber id)
{
    const std::scoped_lock lock(m_issuedLock);
    return m_issued.erase(id) > 0;
}

// A request that is being carried out may well be what asks: the DTM's read of the tag connects, and the connection
// asks for a read of the tag.
bool CRequestQueue::IsWaiting(const CommandRequest& request) const
{
    {
        CAutoLock lock(m_carriedLock);
        if (m_carried && IsSame(*m_carried, request))
            return true;
    }
    return m_queue.AnyOf([&](const CommandRequest& waiting) { return IsSame(waiting, request); });
}

void CRequestQueue::Carry(const Handler& handler, const CommandRequest& request)
{
    SetCarried(&request);
    try {
        handler(request);
    } catch (...) {
        SetCarried(nullptr);
        throw;
    }
    SetCarried(nullptr);
}

void CRequestQueue::SetCarried(const CommandRequest* request)
{
    CAutoLock lock(m_carriedLock);
    m_carried = request;
}

std::vector<CommandRequest> CRequestQueue::Drop(RequestType type, const std::optional<std::vector<RequestNumber>>& only)
{
    std::vector<CommandRequest> dropped;
    m_queue.RemoveIf([&](const CommandRequest& request) {
        if (!request.Is(type) || (only && std::ranges::find(*only, request.id) == only->end()))
            return false;
        dropped.push_back(request);
        return true;
    });
    return dropped;
}

std::vector<CommandRequest> CRequestQueue::Flush()
{
    std::vector<CommandRequest> dropped;
    m_queue.RemoveIf([&](const CommandRequest& request) {
        if (SurvivesFlush(request))
            return false;
        dropped.push_back(request);
        return true;
    });
    return dropped;
}
