// The DTM's use of the frame's channel, from the moment it is set until the DTM is ready to give it up.
#pragma once

#include "dtm/core/CommandRequest.h"
#include "dtm/hart/CCommunicationProvider.h"
#include "dtm/hart/CHartAccessSynchron.h"
#include "dtm/runtime/CEvent.h"

#include <functional>

class CDeviceModes;
class CDTMBase;
class COwedWrites;
class CRequestQueue;

/// The operations run on the frame's thread.
class CConnection {
public:
    using DropHandler = std::function<void(const CommandRequest&)>;

    CConnection(CDTMBase& dtm, CRequestQueue& queue, CDeviceModes& modes, COwedWrites& owed);

    CHartAccessSynchron& GetHartAccess() { return m_hartAccess; }
    /// Whether the connection is up, was broken off, or is not there, as the client has it, the DTM's state perhaps
    /// not yet.
    CCommunicationProvider::ConnectionState GetConnectionState() const { return m_provider.GetConnectionState(); }

    /// Gets ready to talk to the device; the first request connects.
    void Open(const std::wstring& tag, std::uint8_t slaveAddress);

    /// Drops the waiting requests, handing each to `onDropped`, and returns. A thread of its own waits for the worker,
    /// queues the writes that end the device's special modes, and all else that is owed, sees those through, tells the
    /// frame that the DTM is prepared, and then calls `onReleased`.
    void BeginRelease(const DropHandler& onDropped, std::function<void()> onReleased);

    /// A transfer that the frame has cancelled no longer waits long for an answer, so that a device that has gone
    /// silent does not keep it running; false lets the next transfer wait as long as its answers take.
    void ShortenWaits(bool cancelled);

    /// For a DTM that goes away: drops everything and returns when the worker and the client have ended.
    void Abandon();

private:
    void WindDownRequests(const DropHandler& onDropped);
    /// On the release's own thread.
    void QueueRestoringWrites();
    void ShutdownThread(const std::function<void()>& onReleased);

    CDTMBase& m_dtm;
    CRequestQueue& m_queue;
    CDeviceModes& m_modes;
    COwedWrites& m_owed;
    CCommunicationProvider m_provider;
    CHartAccessSynchron m_hartAccess;
    /// Clear while a release is under way.
    Threading::CEvent m_settled{Threading::EventReset::Manual};
};
