#include "dtm/core/CConnection.h"

#include "dtm/base/CDTMBase.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/COwedWrites.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CProgressTicker.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

namespace {

/// How long an answer may take once the frame wants its channel back. The longest exchange needs about 1.5 s on the
/// wire, so this leaves the channel room for its retries.
constexpr DWORD kAnswerLimitAtReleaseMs = 5'000;

/// The same once the frame has cancelled a transfer.
constexpr DWORD kAnswerLimitAfterCancelMs = 5'000;

/// How long the release waits for the user interfaces to take its notice. They take it at once, unless the frame
/// releases the channel while one of them is inside a notification, which then ends only after this call.
constexpr DWORD kNoticePatienceMs = 2'000;

constexpr std::chrono::milliseconds kProgressInterval{500};
constexpr int kProgressStepPercent = 10;

} // namespace

CConnection::CConnection(CDTMBase& dtm, CRequestQueue& queue, CDeviceModes& modes, COwedWrites& owed)
    : m_dtm(dtm), m_queue(queue), m_modes(modes), m_owed(owed)
{
    m_settled.Set();
}

void CConnection::Open(const std::wstring& tag, std::uint8_t slaveAddress)
{
    // A frame that did not wait for the last release would otherwise have its new client shut down. That release ends
    // only once the frame has taken its news of the connection's end, inside which the frame may well be asking this,
    // so a new channel is refused at once until the frame has heard that the DTM is prepared to give the last one up.
    if (!m_settled.Wait(0))
        throw CBaseException(Here(), ErrorCode::Busy, L"the last release of the channel has not ended");

    m_queue.SetAdmission(CRequestQueue::Admission::All);
    m_provider.Initialize(&m_dtm, &m_dtm);
    m_provider.GetMailbox().SetPumpMessages(true);
    m_hartAccess.SetConnectionParameters(tag, slaveAddress, {});
    m_hartAccess.SetProvider(&m_provider);
}

void CConnection::BeginRelease(const DropHandler& onDropped, std::function<void()> onReleased)
{
    if (!m_settled.Wait(0))
        return; // the release that is under way will answer the frame
    m_settled.Reset();
    try {
        WindDownRequests(onDropped);
        // The frame may let go of the DTM the moment it has its event, while the thread is still inside this object.
        const auto shutdown = [this, keepAlive = m_dtm.GetOwner(), onReleased = std::move(onReleased)] {
            ShutdownThread(onReleased);
        };
        if (!Threading::CThread::Start(shutdown).IsValid())
            throw CBaseException(Here(), ErrorCode::ThreadCreationFailed);
    } catch (...) {
        m_settled.Set();
        throw;
    }
}

void CConnection::ShortenWaits(bool cancelled)
{
    m_provider.LimitWaitsForCancel(cancelled ? kAnswerLimitAfterCancelMs : INFINITE);
}

void CConnection::Abandon()
{
    m_queue.SetAdmission(CRequestQueue::Admission::None);
    m_queue.Flush(CRequestQueue::Ending::Abandon);
    m_provider.LimitWaits(0);
    m_queue.Stop(true);
    m_provider.Terminate();
}

void CConnection::WindDownRequests(const DropHandler& onDropped)
{
    // The user interfaces have the notice before the first refusal, and before every failure that the release causes,
    // so that none of them offers a retry for it: a refusal itself says nothing of why.
    CUIManager& userInterfaces = m_dtm.GetUIManager();
    userInterfaces.NotifyAll(Notification::ReleasingCommunication, L"1");
    if (!userInterfaces.AwaitNotifications(kNoticePatienceMs))
        Trace(LogLevel::Warning, m_dtm.GetTraceContext(),
              L"The user interfaces did not take the notice of the release in time");
    m_queue.SetAdmission(CRequestQueue::Admission::None);
    m_provider.LimitWaits(kAnswerLimitAtReleaseMs);
    for (const CommandRequest& request : m_queue.Flush(CRequestQueue::Ending::Release))
        onDropped(request);
    // A sending of what is owed that waits for its next try would hold the release, which sends all that is owed once
    // more itself.
    for (const CommandRequest& sending : m_queue.Drop(CommandRequest::Kind::OwedWrite))
        m_owed.OnDropped(sending);
    // A transfer that waits for the data set's lock until the frame has answered a lock or unlock of this thread,
    // inside which the frame may be taking the channel back, would hold the release until that answer.
    m_dtm.GetPersistenceManager().RefuseWaitingLocks();
}

void CConnection::QueueRestoringWrites()
{
    // The writes that the release kept go first; the request that the worker is carrying out may still change the
    // modes, or end what is owed, so they are taken once it is done. The frame's thread does not wait for this: the
    // request may wait for the frame, which may be taking the channel back inside its own call to the DTM, such as the
    // news that the connection is up, whose end the client's thread and with it the first connect's answer wait for.
    WaitUntilWithMessagePump([&] { return m_queue.IsIdle(); }, INFINITE);
    // The kept writes that wait for the device to tell who it is, asked before the release, go first if it tells now:
    // the release ends the DTM's own checks, and asks once itself.
    if (m_queue.HasParked()) {
        m_queue.PushCheck(std::chrono::milliseconds::zero());
        WaitUntilWithMessagePump([&] { return m_queue.IsIdle(); }, INFINITE);
    }

    // What the positioner does not take of the modes' writes, or of what the pages owe, stays owed: it goes out at the
    // next connection, and is told once the release has ended.
    for (CDeviceModes::ModePutBack& write : m_modes.TakeRestoringWrites())
        m_owed.Queue(m_queue, m_owed.SendForMode(std::move(write.write), write.settledBy));
    m_owed.Queue(m_queue, m_owed.SendAgain());
}

void CConnection::ShutdownThread(const std::function<void()>& onReleased)
{
    // Each step is guarded by itself: whatever fails, the frame is waiting for its event.
    const std::wstring context = m_dtm.GetTraceContext();
    std::unique_ptr<CProgressTicker> progress;
    TraceFailures(context, [&] {
        progress = CreateProgressTicker();
        progress->Initialize(m_dtm);
        progress->RunProgress(kProgressInterval, kProgressStepPercent,
                              GetLanguageSupport().GetText(L"DTMCOREIMPL_SHUTDOWN_THREAD"));
    });
    TraceFailures(context, [&] { QueueRestoringWrites(); });
    TraceFailures(context, [&] {
        m_queue.Drop(RequestType::ReadParameter);
        m_queue.Stop(false);
    });
    TraceFailures(context, [&] { m_provider.Terminate(); });
    if (progress)
        TraceFailures(context, [&] { progress->StopProgress(true); });
    progress.reset();

    // The channel has gone, but the data set is still the user's to work on: its edits, their commit and their audit
    // events need no positioner. Whatever would go to the positioner waits for the next channel.
    m_queue.SetAdmission(CRequestQueue::Admission::DataSetOnly);
    m_settled.Set();
    m_dtm.SignalPreparedToReleaseCommunication();
    TraceFailures(context, onReleased);
}
