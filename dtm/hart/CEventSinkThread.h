// An apartment of its own for the event sink, so that answers arrive whatever the requesting thread is doing.
#pragma once

#include "dtm/hart/ICommunicationEvents.h"
#include "dtm/runtime/CHandle.h"
#include "idl/Interfaces.h"

#include <memory>

class CEventSinkThread {
public:
    /// Returns once the sink is registered; throws CBaseException when the thread or the sink did not come up.
    explicit CEventSinkThread(ICommunicationEvents& client);

    /// Returns once no event can reach the client any more. The apartment lives on, and serves the frame for as long as
    /// it keeps the sink; once the frame has let go of it, the apartment hosts the next client's sink.
    ~CEventSinkThread();

    CEventSinkThread(const CEventSinkThread&) = delete;
    CEventSinkThread& operator=(const CEventSinkThread&) = delete;

    /// The sink as the calling apartment may use it.
    com::Ptr<IFdtCommunicationEvents> GetSink() const;

private:
    struct Shared;

    static void Run(ICommunicationEvents& client, Shared& shared);

    std::shared_ptr<Shared> m_shared;
    Threading::CHandle m_thread;
};
