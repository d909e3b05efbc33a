/*
 * Sends requests through the frame's channel and pairs each answer with its request by invoke id.
 * Send files the request in m_pending and calls the channel; the sink's events take it out again
 * and post it, with the answer, to the mailbox, where WaitForResponse picks it up. Changes of the
 * connection take two steps: SetConnectionState queues them under m_stateMutex, and ReportStates
 * tells them to the DTM's state with the mutex let go. Initialize has to come before any request,
 * and Terminate ends the connection before it drops the status object.
 */
#include "dtm/hart/CCommunicationProvider.h"

#include "common/CConversions.h"
#include "common/xml/Escape.h"
#include "dtm/base/IFdtInterfaceAccess.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/CommunicationError.h"
#include "dtm/runtime/MessagePump.h"
#include "platform/com/Bstr.h"

#include <algorithm>

namespace {

using ConnectionState = CCommunicationProvider::ConnectionState;
using WaitResult = CResponseMailbox::Result;

constexpr auto kAlreadyConnected = static_cast<ErrorCode>(2402);
constexpr wchar_t kNullReference[] = L"00000000-0000-0000-0000-000000000000";

/// How often a running wait looks whether it has been given a limit, in milliseconds.
constexpr DWORD kWaitSlice = 100;

// Aborted and NotConnected both end in the default branch, so the DTM's state tells them apart
// only by the error document that an abort brings along.
DtmState DtmStateOf(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Online: return DtmState::Online;
    case ConnectionState::GoingOnline: return DtmState::GoingOnline;
    case ConnectionState::GoingOffline: return DtmState::GoingOffline;
    default: return DtmState::CommunicationSet;
    }
}

// A call can be refused in two ways: by a failed HRESULT, or by success with a flag other than
// VARIANT_TRUE. VARIANT_TRUE is -1, so a flag of 1 counts as a refusal.
void VerifyAccepted(HRESULT result, VARIANT_BOOL accepted, const Here& where = {})
{
    if (FAILED(result))
        throw CBaseException(where, ErrorCode::ComException, std::to_wstring(result));
    if (accepted != VARIANT_TRUE)
        throw CBaseException(where, ErrorCode::RequestDenied);
}

std::wstring AbortDocument(const std::wstring& reference)
{
    return L"<?xml version='1.0' ?><FDT>\t<Abort communicationReference='" + xml::Escape(reference) + L"' /></FDT>";
}

/// Empty when the answer names no usable connection.
std::wstring ReadCommunicationReference(const std::wstring& response)
{
    const xml::Document document = GetXMLLoader().LoadFromString(response);
    // In XPath an attribute name without a prefix matches only attributes outside any namespace,
    // hence the second try with the prefix.
    std::wstring reference = document.TextAt(L"//@communicationReference");
    if (reference.empty())
        reference = document.TextAt(L"//@fftypes:communicationReference");
    return reference == kNullReference ? std::wstring() : reference;
}

bool ReportsCommunicationError(const std::wstring& response)
{
    return !GetXMLLoader().LoadFromString(response).TextAt(L"//@communicationError").empty();
}

SchemaVersion ReadParentVersion(const std::wstring& text)
{
    const xml::Document document = GetXMLLoader().LoadFromString(text);
    const auto number = [&](const std::wstring& name) {
        // The order must follow the fields of SchemaVersion, which the braces below fill by
        // position: major 1, minor 2, release 1 and build 0 give {1, 2, 1, 0}.
        return static_cast<int>(CConversions::to_ulong(document.TextAt(L"//fdtvers:FDTVersion/@" + name)));
    };
    return {number(L"major"), number(L"minor"), number(L"release"), number(L"build")};
}

} // namespace

CCommunicationProvider::~CCommunicationProvider()
{
    // The sink thread's destructor waits for the sink to be detached. That has to happen while the
    // mutex, the maps and the mailbox still exist, because an event that is being handled uses
    // them.
    m_sinkThread.reset();
}

void CCommunicationProvider::Initialize(IDTMStatus* status, IFdtInterfaceAccess* interfaceAccess)
{
    WithLocation([&] {
        if (!status)
            throw CBaseException(Here(), ErrorCode::InvalidArgument, L"poDTMStatus == NULL");
        if (!interfaceAccess)
            interfaceAccess = dynamic_cast<IFdtInterfaceAccess*>(status);
        if (!interfaceAccess)
            throw CBaseException(Here(), ErrorCode::InvalidArgument);
        // Done before the lock is taken, since the constructor waits for the other thread to
        // start. If it throws, the members below are unchanged. A later Initialize reuses the
        // thread.
        if (!m_sinkThread)
            m_sinkThread.emplace(*this);

        StateLock lock(m_stateMutex);
        m_status = status;
        m_interfaceAccess = interfaceAccess;
        // Limits set for an earlier release or cancel would otherwise cut short the waits of this
        // new session.
        m_waitLimit = INFINITE;
        m_cancelLimit = INFINITE;
        m_mailbox.SetEnabled(true);
        m_initialized = true;
    });
}

void CCommunicationProvider::Terminate()
{
    StateLock lock(m_stateMutex);
    // Clearing the flag first makes a second call return at once, and makes VerifyAllowed refuse
    // new requests while the connection is being ended without the lock.
    if (!std::exchange(m_initialized, false))
        return;
    lock.unlock();

    // A failure here is only traced, so the clean-up below runs in any case. m_status must still
    // be set, because EndConnection reports the last state to it.
    TraceFailures(TraceContext(), [&] { EndConnection(); });
    m_mailbox.SetEnabled(false);

    lock.lock();
    // ClearPending locks m_stateMutex again although it is held here, so the mutex has to admit
    // its owner a second time.
    ClearPending();
    m_reference.clear();
    m_status = nullptr;
    m_heldChannel.Reset();
}

void CCommunicationProvider::ConnectRequest(const std::wstring& invokeId, const std::wstring& protocolId,
                                            const std::wstring& document)
{
    Send(Condition::ConnectRequest, {Kind::Connect, invokeId, document, false}, [&](auto& channel, auto* accepted) {
        // The lambda runs after Send has checked m_initialized, and Initialize creates the sink
        // thread before it sets that flag, so the optional has a value here.
        return channel.ConnectRequest(m_sinkThread->GetSink().Get(), com::Bstr(invokeId), com::Bstr(protocolId),
                                      com::Bstr(document), accepted);
    });
}

void CCommunicationProvider::DisconnectRequest(const std::wstring& invokeId, const std::wstring& document)
{
    Send(Condition::DisconnectRequest, {Kind::Disconnect, invokeId, document, false},
         [&](auto& channel, auto* accepted) {
             return channel.DisconnectRequest(com::Bstr(invokeId), com::Bstr(document), accepted);
         });
}

void CCommunicationProvider::TransactionRequest(const std::wstring& invokeId, const std::wstring& document, bool keep)
{
    Send(Condition::TransactionRequest, {Kind::Transaction, invokeId, document, keep},
         [&](auto& channel, auto* accepted) {
             return channel.TransactionRequest(com::Bstr(invokeId), com::Bstr(document), accepted);
         });
}

void CCommunicationProvider::Abort(const std::wstring& document)
{
    const auto fetched = FetchChannel();
    StateLock lock(m_stateMutex);
    VerifyAllowed(Condition::Abort);
    const auto channel = RequireChannel(fetched);
    // The waiting threads are woken before the frame is called, so their release does not depend
    // on how long the channel takes.
    AbortAllPending();
    lock.unlock();

    // The result is not looked at: whatever the channel says, the connection counts as closed
    // afterwards, and its reference is cleared with the state.
    channel->Abort(com::Bstr(document));

    lock.lock();
    SetConnectionState(ConnectionState::NotConnected);
    lock.unlock();
    ReportStates();
}

std::wstring CCommunicationProvider::GetSupportedProtocols()
{
    const auto fetched = FetchChannel();
    StateLock lock(m_stateMutex);
    VerifyAllowed(Condition::GetSupportedProtocols);
    const auto channel = RequireChannel(fetched);
    lock.unlock();

    com::Bstr protocols;
    // This call has no acceptance flag, so VARIANT_TRUE is passed and the HRESULT alone decides.
    VerifyAccepted(channel->GetSupportedProtocols(protocols.Out()), VARIANT_TRUE);
    return protocols.Str();
}

void CCommunicationProvider::SequenceBegin()
{
    RefuseSequence(Condition::SequenceBegin);
}

void CCommunicationProvider::SequenceStart()
{
    RefuseSequence(Condition::SequenceStart);
}

void CCommunicationProvider::SequenceEnd()
{
    RefuseSequence(Condition::SequenceEnd);
}

WaitResult CCommunicationProvider::WaitForResponse(const std::wstring& invokeId, CCommunicationResponse& response,
                                                   DWORD milliseconds)
{
    // The response object carries the wanted invoke id into the mailbox and the answer back out.
    response.SetInvokeId(invokeId);
    response.SetKind(Kind::Any);

    for (DWORD left = milliseconds;;) {
        // The limits cap the time that is left, and are read anew for each slice. With 5000 ms
        // asked for and LimitWaits(200) called during the second slice, left falls from 4800 to
        // 200, and the wait ends two slices later. INFINITE is the largest DWORD, so any finite
        // limit wins.
        left = std::min({left, m_waitLimit.load(), m_cancelLimit.load()});
        const DWORD slice = std::min(left, kWaitSlice);
        if (const WaitResult result = m_mailbox.WaitForResponse(response, slice); result != WaitResult::Timeout)
            return result;
        // An endless wait must not be counted down, or it would turn into a finite one.
        if (left != INFINITE)
            left -= slice;

        // The slice ended without an answer. The maps tell under the lock whether one can still
        // come; an empty invoke id skips that test and waits until its time is up.
        StateLock lock(m_stateMutex);
        const auto pending = m_pending.find(invokeId);
        if (pending == m_pending.end() && !m_answered.contains(invokeId) && !invokeId.empty()) {
            // It has just been answered, or it has been cleared away and never will be.
            const WaitResult result = m_mailbox.WaitForResponse(response, 0);
            // Disabled tells the caller that waiting longer is pointless, as after ClearPending.
            // If the time has run out as well, it stays a Timeout.
            return result == WaitResult::Timeout && left != 0 ? WaitResult::Disabled : result;
        }
        if (left == 0) {
            // A kept request stays in m_pending, so an answer that comes after this time-out still
            // finds it.
            if (pending != m_pending.end() ? !pending->second.GetKeepFlag() : m_answered.contains(invokeId))
                Withdraw(invokeId);
            // Withdraw may have turned GoingOnline back into NotConnected, and that change has to
            // be told without the lock.
            lock.unlock();
            ReportStates();
            return WaitResult::Timeout;
        }
    }
}

void CCommunicationProvider::ClearPending()
{
    // The connection's state is left alone. An answer that comes later for a cleared id finds no
    // request and is dropped.
    StateLock lock(m_stateMutex);
    m_pending.clear();
    m_answered.clear();
    m_mailbox.Clear();
}

bool CCommunicationProvider::IsInitialized() const
{
    StateLock lock(m_stateMutex);
    return m_initialized;
}

bool CCommunicationProvider::IsOnline() const
{
    StateLock lock(m_stateMutex);
    if (!m_initialized)
        return false;
    // A change that the DTM's state has not been told of yet is already the connection's, also while it is being told:
    // an abort that the state does not show yet has taken the connection, and the next exchange must connect again.
    if (m_reported < m_recorded)
        return m_state == ConnectionState::Online;
    // Reached when every recorded change has been told. With m_recorded at 5 and m_reported at 4,
    // the branch above decides instead. m_status is set here because Terminate clears
    // m_initialized first.
    return m_status->GetState() == DtmState::Online;
}

ConnectionState CCommunicationProvider::GetConnectionState() const
{
    StateLock lock(m_stateMutex);
    return m_state;
}

std::wstring CCommunicationProvider::GetCommunicationReference() const
{
    StateLock lock(m_stateMutex);
    return m_reference;
}

SchemaVersion CCommunicationProvider::GetParentFdtVersion() const
{
    StateLock lock(m_stateMutex);
    return m_parentVersion;
}

void CCommunicationProvider::OnAbort(const std::wstring& communicationReference)
{
    TraceFailures(TraceContext(), [&] {
        StateLock lock(m_stateMutex);
        // An abort that names another connection, such as one already replaced, must not end the
        // current one.
        if (!m_initialized || communicationReference != m_reference)
            return;
        // The waiting thread wakes whatever the DTM's state says yet; to it the connection is gone at once.
        AbortAllPending();
        SetConnectionState(ConnectionState::Aborted,
                           MakeCommunicationErrorXML(CommunicationError::Abort, m_status->GetTag()));
        lock.unlock();
        ReportStates();
    });
}

void CCommunicationProvider::OnConnectResponse(const std::wstring& invokeId, const std::wstring& response)
{
    // This event brings no parent version, so all zeros are recorded. An empty optional would make
    // CompleteConnect treat the connection as unusable.
    CompleteConnect(invokeId, SchemaVersion{}, response);
}

void CCommunicationProvider::OnVersionedConnectResponse(const std::wstring& invokeId, const std::wstring& parentVersion,
                                                        const std::wstring& response)
{
    std::optional<SchemaVersion> version;
    // If the version cannot be read, the optional stays empty, and the connect is completed as a
    // failed one.
    TraceFailures(TraceContext(), [&] { version = ReadParentVersion(parentVersion); });
    CompleteConnect(invokeId, version, response);
}

void CCommunicationProvider::OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response)
{
    StateLock lock(m_stateMutex);
    const auto request = TakePending(invokeId);
    if (!request)
        return;

    // Starts as true so that an answer whose reading throws counts as a failed disconnect.
    bool failed = true;
    TraceFailures(TraceContext(), [&] { failed = ReportsCommunicationError(response); });
    TraceFailures(TraceContext(), [&] {
        // A failed disconnect leaves the connection standing, so GoingOffline goes back to Online.
        // Any other state was set by something else in the meantime and is kept.
        if (!failed)
            SetConnectionState(ConnectionState::NotConnected);
        else if (m_state == ConnectionState::GoingOffline)
            SetConnectionState(ConnectionState::Online);
    });
    DeliverOnceTold(lock, std::move(*request), response);
}

void CCommunicationProvider::OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response)
{
    StateLock lock(m_stateMutex);
    // A transaction does not change the connection, so its answer can be posted at once, with
    // nothing to report first.
    if (const auto request = TakePending(invokeId))
        Deliver(*request, response);
}

void CCommunicationProvider::CompleteConnect(const std::wstring& invokeId,
                                             const std::optional<SchemaVersion>& parentVersion,
                                             const std::wstring& response)
{
    StateLock lock(m_stateMutex);
    if (parentVersion)
        m_parentVersion = *parentVersion;
    const auto request = TakePending(invokeId);
    if (!request)
        return;

    std::wstring reference;
    TraceFailures(TraceContext(), [&] { reference = ReadCommunicationReference(response); });
    // Without a reference no later request could pass the check in Send, so such an answer ends in
    // NotConnected. The waiting thread is still given the answer.
    const bool usable = parentVersion && !reference.empty();
    if (usable)
        m_reference = reference;
    TraceFailures(TraceContext(),
                  [&] { SetConnectionState(usable ? ConnectionState::Online : ConnectionState::NotConnected); });
    DeliverOnceTold(lock, std::move(*request), response);
}

void CCommunicationProvider::VerifyAllowed(Condition condition) const
{
    // Must come first, and under the caller's lock: m_status is null before Initialize and after
    // Terminate.
    if (!m_initialized)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    m_status->VerifyCondition(condition);
}

void CCommunicationProvider::RefuseSequence(Condition condition) const
{
    StateLock lock(m_stateMutex);
    // A client that is not initialised, or a state that forbids the call, is reported in
    // preference to NotSupported.
    VerifyAllowed(condition);
    throw CBaseException(Here(), ErrorCode::NotSupported);
}

com::Ptr<IFdtCommunication> CCommunicationProvider::FetchChannel() const
{
    // Read once into a local, because the lock is not held: the test and the call then use the
    // same pointer even if Initialize replaces it.
    IFdtInterfaceAccess* const access = m_interfaceAccess;
    return access ? access->GetCommunication() : nullptr;
}

com::Ptr<IFdtCommunication> CCommunicationProvider::RequireChannel(com::Ptr<IFdtCommunication> channel)
{
    if (!channel)
        throw CBaseException(Here(), ErrorCode::InvalidCommunicationPointer);
    return channel;
}

void CCommunicationProvider::Send(Condition condition, const CCommunicationResponse& request, const FrameCall& call)
{
    const Kind kind = request.GetKind();
    // Fetched without the lock, but a missing channel is reported only after the state checks.
    // Everything down to RequireChannel can throw and changes nothing, so there is nothing to undo
    // until then.
    const auto fetched = FetchChannel();
    StateLock lock(m_stateMutex);
    VerifyAllowed(condition);
    if (kind == Kind::Connect && !m_reference.empty())
        throw CBaseException(Here(), kAlreadyConnected);
    if (kind != Kind::Connect && m_reference.empty())
        throw CBaseException(Here(), ErrorCode::InvalidCommunicationReference);
    const auto channel = m_heldChannel = RequireChannel(fetched);
    if (kind != Kind::Transaction)
        SetConnectionState(kind == Kind::Connect ? ConnectionState::GoingOnline : ConnectionState::GoingOffline);

    // The answer may arrive, and need the lock, while the frame's call is still running.
    m_pending.insert_or_assign(request.GetInvokeId(), request);
    lock.unlock();
    ReportStates();

    try {
        // A channel that returns success without writing the flag is thus taken to have refused.
        VARIANT_BOOL accepted = VARIANT_FALSE;
        const HRESULT result = call(*channel, &accepted);
        VerifyAccepted(result, accepted);
    } catch (...) {
        lock.lock();
        // Takes the request back together with its GoingOnline or GoingOffline, and removes an
        // answer that was posted before the refusal.
        Withdraw(request.GetInvokeId());
        // A refused connect counts as refused even when an answer has come in the meantime.
        if (kind == Kind::Connect && m_state == ConnectionState::Online)
            SetConnectionState(ConnectionState::NotConnected);
        lock.unlock();
        ReportStates();
        throw;
    }
}

void CCommunicationProvider::Withdraw(const std::wstring& invokeId)
{
    // An answer that waits for its change to be told has made that change already.
    m_answered.erase(invokeId);
    const auto entry = m_pending.extract(invokeId);
    // Done even when nothing is pending, since the answer may already be in the mailbox. Left
    // there, it could be taken for the answer to a later request with the same id.
    m_mailbox.RemoveEarlyResponse(invokeId);
    if (!entry)
        return;
    // Only the request's own transitional state is undone. If an abort has come in between, the
    // state is no longer GoingOffline and stays as it is.
    const Kind kind = entry.mapped().GetKind();
    if (kind == Kind::Connect && m_state == ConnectionState::GoingOnline)
        SetConnectionState(ConnectionState::NotConnected);
    else if (kind == Kind::Disconnect && m_state == ConnectionState::GoingOffline)
        SetConnectionState(ConnectionState::Online);
}

void CCommunicationProvider::AbortAllPending()
{
    for (auto* requests : {&m_pending, &m_answered}) {
        // The exchange empties the map before the posting starts. As m_answered is emptied too,
        // DeliverOnceTold finds nothing left to post, and no request is delivered twice.
        for (auto& [invokeId, request] : std::exchange(*requests, {})) {
            request.SetAborted();
            m_mailbox.PostResponse(std::move(request));
        }
    }
}

void CCommunicationProvider::EndConnection()
{
    StateLock lock(m_stateMutex);
    // Copied because m_reference may be cleared by an event while the lock is let go for the
    // frame's call.
    const std::wstring reference = m_reference;
    if (!reference.empty()) {
        AbortAllPending();
        lock.unlock();
        if (const auto channel = FetchChannel())
            channel->Abort(com::Bstr(AbortDocument(reference)));
        lock.lock();
    }
    // A connect that is still under way has no reference yet, but must not leave the DTM going online for ever.
    if (!reference.empty() || m_state == ConnectionState::GoingOnline)
        SetConnectionState(ConnectionState::NotConnected);
    lock.unlock();
    ReportStates();
}

void CCommunicationProvider::SetConnectionState(ConnectionState state, const std::wstring& errorDocument)
{
    m_state = state;
    // Send takes an empty reference as the sign that a new connect is allowed.
    if (state == ConnectionState::Aborted || state == ConnectionState::NotConnected)
        m_reference.clear();
    if (m_status) {
        m_unreported.emplace_back(state, errorDocument);
        // Each change gets a running number. A thread that made numbers 7 and 8 keeps 8, and its
        // ReportStates waits until m_reported has reached it.
        m_lastRecorded[GetCurrentThreadId()] = ++m_recorded;
    }
}

void CCommunicationProvider::ReportStates()
{
    StateLock lock(m_stateMutex);
    const DWORD self = GetCurrentThreadId();
    const auto own = m_lastRecorded.find(self);
    // Zero for a thread that has changed nothing, which therefore never waits below. The entry is
    // erased so that the map does not grow with every thread that passes through.
    const std::uint64_t mine = own != m_lastRecorded.end() ? own->second : 0;
    if (own != m_lastRecorded.end())
        m_lastRecorded.erase(own);
    // Another thread tells the changes in order, this one's among them. It may be calling the frame, so this one lets
    // calls in while it waits until its own have been told: whoever goes on from here goes on in the state it made.
    if (m_reporter != 0 && m_reporter != self) {
        if (mine > m_reported) {
            lock.unlock();
            WaitUntilWithMessagePump(
                [&] {
                    StateLock reported(m_stateMutex);
                    // Either the own changes have been told, or the reporter has stopped and this
                    // thread can take over the queue.
                    return m_reported >= mine || m_reporter == 0;
                },
                INFINITE);
            lock.lock();
        }
        if (m_reporter != 0)
            return;
    }
    // This very thread may be telling already, when a call that it let in while it told the frame changes the
    // connection again: it tells the new change at once, after the one that it was telling.
    const DWORD outer = std::exchange(m_reporter, self);
    // The queue is found empty and m_reporter is reset under one hold of the lock, so a thread
    // that returned above because of this reporter leaves no change behind untold.
    while (!m_unreported.empty()) {
        const auto [state, errorDocument] = std::move(m_unreported.front());
        m_unreported.pop_front();
        // Read again for each change, since the lock was let go. A change without a status object
        // still counts as told, or threads waiting for its number would not wake.
        IDTMStatus* const status = m_status;
        lock.unlock();
        if (status)
            TraceFailures(TraceContext(), [&] { status->SetState(DtmStateOf(state), false, errorDocument); });
        lock.lock();
        // Counted only after SetState has returned, so until then IsOnline goes by m_state.
        ++m_reported;
    }
    // In a nested call this puts back the thread's own id, so the outer loop remains the reporter;
    // the outermost call puts back 0.
    m_reporter = outer;
}

std::optional<CCommunicationResponse> CCommunicationProvider::TakePending(const std::wstring& invokeId)
{
    const auto found = m_pending.find(invokeId);
    if (found == m_pending.end())
        return std::nullopt;
    // A kept request is copied and stays filed for the next answer; any other is moved out, so a
    // second answer to it finds nothing.
    if (found->second.GetKeepFlag())
        return found->second;
    return std::move(m_pending.extract(found).mapped());
}

void CCommunicationProvider::Deliver(CCommunicationResponse request, const std::wstring& response)
{
    request.SetResponse(response);
    m_mailbox.PostResponse(std::move(request));
}

void CCommunicationProvider::DeliverOnceTold(StateLock& lock, CCommunicationResponse request,
                                             const std::wstring& response)
{
    request.SetResponse(response);
    const std::wstring invokeId = request.GetInvokeId();
    // While the change is being told, the entry keeps WaitForResponse from concluding that the
    // request was cleared away. The id was copied beforehand because the request is moved here.
    m_answered.insert_or_assign(invokeId, std::move(request));
    lock.unlock();
    ReportStates();
    lock.lock();
    // Unless an abort, a time-out or the end of the client has taken it meanwhile.
    if (auto answered = m_answered.extract(invokeId))
        m_mailbox.PostResponse(std::move(answered.mapped()));
}

std::wstring CCommunicationProvider::TraceContext() const
{
    // Some callers, such as OnDisconnectResponse, already hold the lock, so this too relies on the
    // mutex admitting its owner again.
    StateLock lock(m_stateMutex);
    return m_status ? m_status->GetTag() : std::wstring();
}
