#include "dtm/core/CRequestQueue.h"

#include <algorithm>

namespace {

// What the data set answers needs no positioner, and is served after a release as before it: an edit session committed
// or begun again, an audit event go on in the order asked.
bool SurvivesFlush(const CommandRequest& request, CRequestQueue::Ending ending)
{
    return (request.kind == CommandRequest::Kind::Parameter && IsKeptWrite(request.type)) ||
           request.kind == CommandRequest::Kind::OwedWrite ||
           (ending == CRequestQueue::Ending::Release && request.kind == CommandRequest::Kind::Parameter &&
            !IsDeviceMemory(request.memory));
}

bool IsSame(const CommandRequest& one, const CommandRequest& other)
{
    return one.kind == other.kind && one.type == other.type && one.memory == other.memory && one.text == other.text;
}

// What works on the data set: a transfer, and a window's edit of it, its commit and its edit session begun again. An
// audit event goes to the frame's trail and not into the data set.
bool WorksOnTheDataSet(const CommandRequest& request)
{
    switch (request.kind) {
    case CommandRequest::Kind::Upload:
    case CommandRequest::Kind::Download: return true;
    case CommandRequest::Kind::Parameter: break;
    default: return false;
    }
    if (IsDeviceMemory(request.memory))
        return false;
    switch (request.type) {
    case RequestType::CommitEditSession:
    case RequestType::RestartEditSession:
    case RequestType::WriteParameter:
    case RequestType::WriteList:
    case RequestType::KeptWriteParameter:
    case RequestType::KeptWriteList:
    case RequestType::KeptWriteSeveralValues: return true;
    default: return false;
    }
}

bool Meet(const std::vector<ParameterId>& one, const std::vector<ParameterId>& other)
{
    auto a = one.begin();
    auto b = other.begin();
    while (a != one.end() && b != other.end()) {
        if (*a == *b)
            return true;
        if (*a < *b)
            ++a;
        else
            ++b;
    }
    return false;
}

template <class Predicate>
std::vector<CommandRequest> Take(CRequestQueue::Queue& queue, Predicate matches)
{
    std::vector<CommandRequest> taken;
    queue.RemoveIf([&](const CommandRequest& request) {
        if (!matches(request))
            return false;
        taken.push_back(request);
        return true;
    });
    return taken;
}

// What waits for its time goes first for whatever shares a value with it, but two sendings of what is owed leave each
// other alone: only one of them writes its write, which the keeper of what is owed knows, and one that writes nothing
// must not cut short the pause of the try that does.
bool HoldsUp(const CommandRequest& waiting, const CommandRequest& later)
{
    return !(waiting.kind == CommandRequest::Kind::OwedWrite && later.kind == CommandRequest::Kind::OwedWrite) &&
           CRequestQueue::SharesAValue(later, waiting);
}

} // namespace

CRequestQueue::CRequestQueue(Handler handler, Queue::TimeSource now)
    : m_handler(std::move(handler)),
      m_queue(Threading::Apartment::SingleThreaded, std::move(now),
              [](const CommandRequest& later, const CommandRequest& waiting) { return HoldsUp(waiting, later); })
{
}

bool CRequestQueue::IsAdmitting(MemoryId memory) const
{
    if (EndHasBegun() || m_queue.GetCount() >= m_limit)
        return false;
    switch (m_admission.load()) {
    case Admission::All: return true;
    case Admission::DataSetOnly: return !IsDeviceMemory(memory);
    case Admission::None: break;
    }
    return false;
}

bool CRequestQueue::SharesAValue(const CommandRequest& one, const CommandRequest& other)
{
    if (WorksOnTheDataSet(one) && WorksOnTheDataSet(other))
        return true;
    if (!one.values || !other.values)
        return false;
    return Meet(one.values->sends, other.values->sends) || Meet(one.values->sends, other.values->stores) ||
           Meet(one.values->stores, other.values->sends);
}

// The one place where a request goes before others: whatever shares a value keeps the order asked, so that a request
// asked later never changes what one asked earlier sends, stores or commits.
bool CRequestQueue::Push(CommandRequest request, Position position)
{
    if (EndHasBegun())
        return false;
    auto item = Admit(std::move(request));
    // A sending that takes over from one that waits for its next try goes in that one's place.
    if (const std::uint64_t replaced = item->replaces; replaced != 0)
        return m_queue.PushInPlaceOf(std::move(item), [replaced](const CommandRequest& waiting) {
            return waiting.kind == CommandRequest::Kind::OwedWrite && waiting.serial == replaced;
        });
    if (position == Position::Tail)
        return m_queue.Push(std::move(item));
    const CommandRequest& pushed = *item;
    return m_queue.PushAhead(std::move(item),
                             [&](const CommandRequest& waiting) { return SharesAValue(pushed, waiting); });
}

// The limit bounds what callers ask. What the DTM owes the positioner itself (a release's put-back, the sending of an
// owed write) is bounded by what it keeps, and is never dropped for want of room.
bool CRequestQueue::Park(CommandRequest request)
{
    const auto isCallers = [](const CommandRequest& parked) { return parked.ofUserInterface; };
    if (isCallers(request) && m_queue.ParkedCount(isCallers) >= kMostParked)
        return false;
    m_queue.Park(std::make_unique<CommandRequest>(std::move(request)));
    return true;
}

// Whatever the worker takes past a kept write that waits for the device shares none of its values: a read for display,
// an audit event, a write of other parameters.
bool CRequestQueue::IsBehindParked(const CommandRequest& request) const
{
    return m_queue.AnyParked([&](const CommandRequest& parked) { return SharesAValue(request, parked); });
}

std::vector<std::uint64_t> CRequestQueue::Parked(CommandRequest::Kind kind) const
{
    // Every parked request is looked at, under the queue's lock, as long as none matches.
    std::vector<std::uint64_t> serials;
    m_queue.AnyParked([&](const CommandRequest& request) {
        if (request.kind == kind)
            serials.push_back(request.serial);
        return false;
    });
    return serials;
}

void CRequestQueue::Unpark(std::optional<CommandRequest> behind)
{
    if (behind)
        m_queue.Park(std::make_unique<CommandRequest>(std::move(*behind)));
    m_queue.Unpark();
}

bool CRequestQueue::PushLater(CommandRequest request, std::chrono::milliseconds pause)
{
    if (EndHasBegun())
        return false;
    return m_queue.PushDue(Admit(std::move(request)), m_queue.Now() + pause);
}

bool CRequestQueue::PushAgain(CommandRequest request, std::chrono::milliseconds pause)
{
    if (EndHasBegun())
        return false;
    return m_queue.PushAgain(Admit(std::move(request)), m_queue.Now() + pause);
}

bool CRequestQueue::PushCheck(std::chrono::milliseconds pause)
{
    if (EndHasBegun())
        return false;
    return m_queue.PushDueUnless(
        Admit({.kind = CommandRequest::Kind::Check, .memory = Memory::Diagnosis}), m_queue.Now() + pause,
        [](const CommandRequest& waiting) { return waiting.kind == CommandRequest::Kind::Check; });
}

std::unique_ptr<CommandRequest> CRequestQueue::Admit(CommandRequest request)
{
    m_queue.Start(m_handler);
    if (request.id == 0)
        request.id = NewId();
    return std::make_unique<CommandRequest>(std::move(request));
}

RequestNumber CRequestQueue::Issue(const std::wstring& window)
{
    constexpr std::size_t kMostIssued = 64;
    const RequestNumber id = NewId();
    const std::scoped_lock lock(m_issuedLock);
    if (m_issued.size() >= kMostIssued)
        m_issued.erase(m_issued.begin());
    m_issued.emplace(id, window);
    return id;
}

std::optional<std::wstring> CRequestQueue::Redeem(RequestNumber id)
{
    const std::scoped_lock lock(m_issuedLock);
    const auto issued = m_issued.find(id);
    if (issued == m_issued.end())
        return std::nullopt;
    std::wstring window = std::move(issued->second);
    m_issued.erase(issued);
    return window;
}

// A request that is being carried out may well be what asks: the DTM's read of the tag connects, and the connection
// asks for a read of the tag.
bool CRequestQueue::IsWaiting(const CommandRequest& request) const
{
    return Holds([&](const CommandRequest& held) { return IsSame(held, request); });
}

bool CRequestQueue::Holds(const std::function<bool(const CommandRequest&)>& matches) const
{
    return m_queue.AnyHeld(matches);
}

std::vector<CommandRequest> CRequestQueue::Held() const
{
    // Every request that the queue holds is looked at, under its lock, as long as none matches.
    std::vector<CommandRequest> held;
    m_queue.AnyHeld([&](const CommandRequest& request) {
        held.push_back(request);
        return false;
    });
    return held;
}

std::vector<CommandRequest> CRequestQueue::Drop(RequestType type, const std::optional<std::vector<RequestNumber>>& only)
{
    return Take(m_queue, [&](const CommandRequest& request) {
        return request.Is(type) && (!only || std::ranges::find(*only, request.id) != only->end());
    });
}

std::vector<CommandRequest> CRequestQueue::Drop(CommandRequest::Kind kind)
{
    return Take(m_queue, [&](const CommandRequest& request) { return request.kind == kind; });
}

std::vector<CommandRequest> CRequestQueue::Flush(Ending ending)
{
    return Take(m_queue, [ending](const CommandRequest& request) { return !SurvivesFlush(request, ending); });
}
