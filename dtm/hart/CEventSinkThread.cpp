#include "dtm/hart/CEventSinkThread.h"

#include "dtm/hart/CCommunicationEventsProxy.h"
#include "dtm/runtime/CApartmentPool.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CGIT.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <atomic>

using Threading::CEvent;
using Threading::EventReset;

namespace {

constexpr DWORD kStartWait = 10'000;

} // namespace

/// Belongs to the thread as much as to its owner: either may be the first to go.
struct CEventSinkThread::Shared {
    CEvent started{EventReset::Manual};
    CEvent stop{EventReset::Manual};
    CEvent detached{EventReset::Manual};
    CEvent released{EventReset::Manual};
    std::atomic<DWORD> cookie = 0;
};

CEventSinkThread::CEventSinkThread(ICommunicationEvents& client) : m_shared(std::make_shared<Shared>())
{
    // Borrowed rather than started: a new apartment for each client would leave an endpoint behind on some platforms.
    m_thread = Threading::CApartmentPool::Run([&client, shared = m_shared] { Run(client, *shared); });
    if (!m_thread.IsValid() || !m_shared->started.Wait(kStartWait)) {
        // Should it still come up, nobody has its sink, so no event can reach the client.
        m_shared->stop.Set();
        throw CBaseException(Here(), ErrorCode::ThreadCreationFailed);
    }
    if (m_shared->cookie == 0)
        throw CBaseException(Here(), ErrorCode::GitRegistrationFailed);
}

CEventSinkThread::~CEventSinkThread()
{
    m_shared->stop.Set();
    // An event that is being handled may need this apartment. At process exit the thread is simply gone.
    const HANDLE handles[] = {m_shared->detached.Get(), m_thread.Get()};
    WaitWithMessagePump(handles, false, INFINITE);
}

com::Ptr<IFdtCommunicationEvents> CEventSinkThread::GetSink() const
{
    return GetGIT().GetInterface<IFdtCommunicationEvents>(m_shared->cookie);
}

void CEventSinkThread::Run(ICommunicationEvents& client, Shared& shared)
{
    com::Ptr<CCommunicationEventsProxy> sink;
    TraceFailures({}, [&] {
        sink = com::Make<CCommunicationEventsProxy>(client, shared.released);
        shared.cookie = GetGIT().RegisterInterface(sink->Unknown(), __uuidof(IFdtCommunicationEvents));
    });
    shared.started.Set();
    if (shared.cookie == 0)
        return;

    WaitOneWithMessagePump(shared.stop.Get(), INFINITE);
    sink->Detach();
    sink.Reset();
    GetGIT().RevokeInterface(shared.cookie.exchange(0));
    shared.detached.Set();

    // The frame's calls on a sink that it still holds need this apartment.
    WaitOneWithMessagePump(shared.released.Get(), INFINITE);
}
