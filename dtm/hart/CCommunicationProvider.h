// The DTM's client of the frame's communication channel: it sends requests, follows the connection and hands each
// answer to the thread that waits for it.
#pragma once

#include "dtm/documents/SchemaVersion.h"
#include "dtm/hart/CEventSinkThread.h"
#include "dtm/runtime/CMutex.h"
#include "dtm/runtime/CResponseMailbox.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

class IDTMStatus;
class IFdtInterfaceAccess;
enum class Condition : int;

/// Requests throw CBaseException when the client is not initialised, the DTM's state or the connection forbids them,
/// or the frame refuses; nothing is then left pending.
class CCommunicationProvider : public ICommunicationEvents {
public:
    enum class ConnectionState { Aborted = 0, Online = 1, NotConnected = 2, GoingOnline = 3, GoingOffline = 4 };

    CCommunicationProvider() = default;
    ~CCommunicationProvider() override;

    /// Without an interface access the status object must be one too. The first call starts the sink's thread.
    void Initialize(IDTMStatus* status, IFdtInterfaceAccess* interfaceAccess = nullptr);

    /// Aborts the connection and ends every wait. Never throws.
    void Terminate();

    /// Until the next Initialize, the running and every later wait for an answer gives up after this long.
    void LimitWaits(DWORD milliseconds) { m_waitLimit = milliseconds; }
    /// The same for a transfer that the frame has cancelled, until INFINITE lifts it again. Kept apart from the limit
    /// of a release, which lifting this must not undo.
    void LimitWaitsForCancel(DWORD milliseconds) { m_cancelLimit = milliseconds; }

    void ConnectRequest(const std::wstring& invokeId, const std::wstring& protocolId, const std::wstring& document);
    void DisconnectRequest(const std::wstring& invokeId, const std::wstring& document);
    /// A kept request stays pending after an answer, for the next one.
    void TransactionRequest(const std::wstring& invokeId, const std::wstring& document, bool keep = false);
    void Abort(const std::wstring& document);
    std::wstring GetSupportedProtocols();

    /// Sequences are not supported: all three throw.
    void SequenceBegin();
    void SequenceStart();
    void SequenceEnd();

    /// A request that times out is withdrawn, unless it is a kept one.
    CResponseMailbox::Result WaitForResponse(const std::wstring& invokeId, CCommunicationResponse& response,
                                             DWORD milliseconds);

    /// Forgets every pending request and every answer that nobody has fetched.
    void ClearPending();

    bool IsInitialized() const;
    bool IsOnline() const;
    ConnectionState GetConnectionState() const;
    std::wstring GetCommunicationReference() const;
    SchemaVersion GetParentFdtVersion() const;
    CResponseMailbox& GetMailbox() { return m_mailbox; }

    /// The HART access lock, which serialises whole exchanges and so is held across the frame's channel call and the
    /// wait for its answer. Only the worker, which also runs the methods, takes it: the frame's thread never waits for
    /// it, and so can always carry the call. The answer is unpacked into the model once it has been let go.
    bool WaitForAccess(DWORD milliseconds) { return m_accessMutex.Obtain(milliseconds, true); }
    void ReleaseAccess() { m_accessMutex.unlock(); }

    void OnAbort(const std::wstring& communicationReference) override;
    void OnConnectResponse(const std::wstring& invokeId, const std::wstring& response) override;
    void OnVersionedConnectResponse(const std::wstring& invokeId, const std::wstring& parentVersion,
                                    const std::wstring& response) override;
    void OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response) override;
    void OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response) override;

private:
    using Kind = CCommunicationResponse::Kind;
    using StateLock = std::unique_lock<Threading::CMutex>;
    using FrameCall = std::function<HRESULT(IFdtCommunication&, VARIANT_BOOL* accepted)>;

    void VerifyAllowed(Condition condition) const;
    [[noreturn]] void RefuseSequence(Condition condition) const;
    /// Null when there is none. Never under the lock: the table may have to ask the frame's apartment.
    com::Ptr<IFdtCommunication> FetchChannel() const;
    static com::Ptr<IFdtCommunication> RequireChannel(com::Ptr<IFdtCommunication> channel);
    void Send(Condition condition, const CCommunicationResponse& request, const FrameCall& call);
    void Withdraw(const std::wstring& invokeId);
    void AbortAllPending();
    void EndConnection();
    /// Under the lock; the DTM's state follows in ReportStates.
    void SetConnectionState(ConnectionState state, const std::wstring& errorDocument = {});
    /// Without the lock: tells the DTM's state each change of the connection, in the order in which they were made,
    /// and returns once the calling thread's own changes have been told.
    void ReportStates();
    void CompleteConnect(const std::wstring& invokeId, const std::optional<SchemaVersion>& parentVersion,
                         const std::wstring& response);
    std::optional<CCommunicationResponse> TakePending(const std::wstring& invokeId);
    void Deliver(CCommunicationResponse request, const std::wstring& response);
    /// For an answer that changed the connection: its thread goes on only once the DTM's state, and through it the
    /// frame, has been told of the change, so that it goes on in the state that the answer brought. Called under the
    /// lock, which it lets go while the state is told.
    void DeliverOnceTold(StateLock& lock, CCommunicationResponse request, const std::wstring& response);
    std::wstring TraceContext() const;

    /// Guards the members down to the reports. Nothing that leaves this object is called while it is held but the
    /// mailbox: the channel, the global interface table and the DTM's state, whose observers call the frame, are
    /// called without it.
    mutable Threading::CMutex m_stateMutex;
    bool m_initialized = false;
    IDTMStatus* m_status = nullptr;
    std::atomic<IFdtInterfaceAccess*> m_interfaceAccess = nullptr;
    ConnectionState m_state = ConnectionState::NotConnected;
    std::wstring m_reference;
    SchemaVersion m_parentVersion;
    /// Only held, never called: while the requesting thread's proxy lives, fetching the channel again is twenty times
    /// cheaper than building a new one for each request.
    com::Ptr<IFdtCommunication> m_heldChannel;
    std::map<std::wstring, CCommunicationResponse> m_pending;
    /// Answers to connects and disconnects, taken from the pending requests, that wait until their change has been
    /// told; to a waiting thread they are still pending.
    std::map<std::wstring, CCommunicationResponse> m_answered;
    /// The changes of the connection that the DTM's state has still to be told of, oldest first, with the error
    /// document of each; how many have been made and told, and the latest that each thread made. One thread at a time
    /// tells them: the reporter, 0 when none does.
    std::deque<std::pair<ConnectionState, std::wstring>> m_unreported;
    std::uint64_t m_recorded = 0;
    std::uint64_t m_reported = 0;
    std::map<DWORD, std::uint64_t> m_lastRecorded;
    DWORD m_reporter = 0;

    Threading::CMutex m_accessMutex;
    CResponseMailbox m_mailbox;
    std::atomic<DWORD> m_waitLimit = INFINITE;
    std::atomic<DWORD> m_cancelLimit = INFINITE;
    std::optional<CEventSinkThread> m_sinkThread;
};
