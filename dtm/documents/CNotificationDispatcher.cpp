#include "dtm/documents/CNotificationDispatcher.h"

#include "dtm/runtime/CGIT.h"
#include "dtm/runtime/CWorkerQueue.h"
#include "dtm/runtime/MessagePump.h"
#include "idl/Interfaces.h"
#include "platform/com/Variant.h"

#include <map>

namespace {

// The longest that the frame's thread waits for a delivery to end.
constexpr DWORD kPatienceMilliseconds = 100;

} // namespace

// Refers to nothing in the dispatcher, so that a delivery can outlast it.
struct CNotificationDispatcher::Job {
    DWORD cookie = 0;
    NotificationId id = 0;
    std::wstring text;
    // Set for a job that delivers nothing, but lets go of the control.
    std::shared_ptr<Threading::CEvent> released;
    // Set for a job that delivers nothing, but tells when all before it has been delivered.
    std::shared_ptr<Threading::CEvent> reached;
};

// The controls' proxies, which live and die on the worker: fetching one costs many times more than a call through it.
class CNotificationDispatcher::CListeners {
public:
    void Run(const Job& job)
    {
        if (job.reached) {
            job.reached->Set();
        } else if (job.released) {
            m_listeners.erase(job.cookie);
            job.released->Set();
        } else if (const auto listener = Find(job.cookie)) {
            listener->Update(job.id, com::Variant(job.text));
        }
    }

private:
    com::Ptr<IUpdateUI> Find(DWORD cookie)
    {
        if (const auto known = m_listeners.find(cookie); known != m_listeners.end())
            return known->second;
        const auto control = GetGIT().GetInterface<IDtmActiveXControl>(cookie);
        if (!control)
            return nullptr;
        com::Ptr<IUpdateUI> listener;
        if (const HRESULT result = control->QueryInterface(__uuidof(IUpdateUI), listener.OutVoid());
            result != E_NOINTERFACE)
            com::Check(result);
        return m_listeners[cookie] = listener;
    }

    std::map<DWORD, com::Ptr<IUpdateUI>> m_listeners;
};

CNotificationDispatcher::CNotificationDispatcher() : m_queue(std::make_shared<Threading::CWorkerQueue<Job>>()) {}

void CNotificationDispatcher::Start()
{
    m_queue->Start([listeners = CListeners()](const Job& job) mutable { listeners.Run(job); });
}

void CNotificationDispatcher::Post(DWORD cookie, NotificationId id, const std::wstring& text)
{
    m_queue->Push(std::make_unique<Job>(Job{cookie, id, text}));
}

void CNotificationDispatcher::Forget(DWORD cookie)
{
    m_queue->RemoveIf([&](const Job& job) { return job.cookie == cookie; });
    ReleaseListener(cookie);
}

bool CNotificationDispatcher::AwaitDeliveries(DWORD milliseconds)
{
    const auto reached = std::make_shared<Threading::CEvent>(Threading::EventReset::Manual);
    // Without a running thread nothing waits to be delivered.
    return !m_queue->Push(std::make_unique<Job>(Job{.reached = reached})) ||
           WaitOneWithMessagePump(reached->Get(), milliseconds);
}

void CNotificationDispatcher::Stop()
{
    // Whoever awaits the deliveries is let go when the thread ends.
    m_queue->RemoveIf([](const Job& job) { return !job.reached; });
    if (ReleaseListener(0)) {
        m_queue->Stop(true);
        return;
    }
    // The running delivery may lie further up this very stack, as when the frame releases the DTM while a
    // notification has a dialog open. Waiting for it would never end, so another thread does.
    Threading::CThread::Start([queue = m_queue] { queue->Stop(false); }, Threading::Apartment::None);
}

// False when the worker is still busy with the delivery that it had begun.
bool CNotificationDispatcher::ReleaseListener(DWORD cookie)
{
    const auto released = std::make_shared<Threading::CEvent>(Threading::EventReset::Manual);
    return !m_queue->PushFront(std::make_unique<Job>(Job{.cookie = cookie, .released = released})) ||
           WaitOneWithMessagePump(released->Get(), kPatienceMilliseconds);
}
