#include "dtm/core/CRequestQueue.h"

namespace {

bool SurvivesFlush(const CommandRequest& request)
{
    return request.Is(RequestType::KeptWriteParameter) || request.Is(RequestType::KeptWriteList) ||
           request.Is(RequestType::KeptWriteSeveralValues) || request.kind == CommandRequest::Kind::OwedWrite;
}

} // namespace

bool CRequestQueue::Push(CommandRequest request, Position position)
{
    m_queue.Start(m_handler);
    if (request.id == 0)
        request.id = NewId();
    auto item = std::make_unique<CommandRequest>(std::move(request));
    return position == Position::Head ? m_queue.PushFront(std::move(item)) : m_queue.Push(std::move(item));
}

bool CRequestQueue::IsWaiting(const CommandRequest& request) const
{
    return m_queue.AnyOf([&](const CommandRequest& waiting) {
        return waiting.kind == request.kind && waiting.type == request.type && waiting.memory == request.memory &&
               waiting.text == request.text;
    });
}

std::vector<CommandRequest> CRequestQueue::Drop(RequestType type)
{
    std::vector<CommandRequest> dropped;
    m_queue.RemoveIf([&](const CommandRequest& request) {
        if (!request.Is(type))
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
