/*
 * Stands between a DTM and the simulated positioner as a communication channel. A request is
 * accepted or refused at once, and what it asks of the device is carried out before it returns;
 * its answer is built as XML text there and then, queued, and delivered later from a message-only
 * window. A connection is the pair of sink and reference, which are set and cleared together, and
 * a transaction must name that reference. The test's script can bend each of these steps.
 */
#include "testbed/positioner/CPositionerChannel.h"

#include "common/CConversions.h"
#include "common/xml/Document.h"
#include "platform/com/Bstr.h"
#include "platform/window/CWindowBase.h"

#include <algorithm>
#include <utility>

namespace testbed {
namespace {

// ConnectRequest compares protocol ids as plain text, so a DTM must send this one in upper case
// and without braces.
constexpr wchar_t kHartProtocol[] = L"036D1498-387B-11D4-86E1-00E0987270B9";

std::wstring Document(const std::wstring& content)
{
    return L"<?xml version='1.0'?><FDT xmlns='x-schema:FDTHARTCommunicationSchema.xml' "
           L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>" +
           content + L"</FDT>";
}

std::wstring ErrorDocument(const std::wstring& error)
{
    return Document(L"<fdt:CommunicationError communicationError='" + error + L"' tag=''/>");
}

// A communication error replaces the whole answer with an error document. Otherwise the status
// element is written in every case, while the data element is left out when the device returned no
// bytes.
std::wstring ExchangeDocument(const Exchange& exchange, const std::wstring& reference)
{
    if (exchange.fault == FaultKind::CommunicationError)
        return ErrorDocument(L"timeout");

    std::wstring text = L"<DataExchangeResponse commandNumber='" + std::to_wstring(exchange.command) +
                        L"' communicationReference='" + reference + L"'>";
    if (!exchange.response.empty())
        text += L"<fdt:CommunicationData byteArray='" + CConversions::to_hex_string(exchange.response) + L"'/>";
    text += L"<Status deviceStatus='0'><";
    text += exchange.fault == FaultKind::CommunicationStatus ? L"CommunicationStatus" : L"CommandResponse";
    text += L" value='" + std::to_wstring(exchange.responseCode) + L"'/></Status></DataExchangeResponse>";
    return Document(text);
}

// Each connection gets a fresh GUID, so a transaction that still names an earlier connection is
// refused. The first and last characters are cut off, which turns 38 characters in braces into 36.
std::wstring NewReference()
{
    GUID guid;
    com::Check(CoCreateGuid(&guid));
    const std::wstring inBraces = com::ToString(guid);
    return inBraces.substr(1, inBraces.size() - 2);
}

} // namespace

/// Brings the channel back to its answers once the caller has returned to its message loop.
class CPositionerChannel::CWakeUpWindow : public win::CWindowBase {
public:
    explicit CWakeUpWindow(CPositionerChannel& channel) : m_channel(channel)
    {
        CreateWindowOfClass(L"PositionerChannel", HWND_MESSAGE, {}, 0);
    }

    // Posting returns at once, so the answers start only when the thread next dispatches messages.
    // A surplus wake-up does no harm, as it finds the queue empty.
    void WakeUp() const { PostMessageW(Handle(), WM_APP, 0, 0); }
    /// Wakes the channel once the time has passed; a later call replaces an earlier one.
    void WakeUpAfter(std::chrono::milliseconds wait) const
    {
        // The lower bound of 1 keeps a zero or negative wait out of the unsigned cast, where a
        // negative one would become a very long time.
        SetTimer(Handle(), kTimer, static_cast<UINT>(std::max<std::chrono::milliseconds::rep>(wait.count(), 1)),
                 nullptr);
    }

protected:
    win::Result OnMessage(const win::Message& message) override
    {
        // A Windows timer repeats until it is killed. DeliverAnswers sets it anew if the first
        // answer is still not due.
        if (message.id == WM_TIMER && message.wParam == kTimer)
            KillTimer(Handle(), kTimer);
        else if (message.id != WM_APP)
            return CWindowBase::OnMessage(message);
        m_channel.DeliverAnswers();
        return 0;
    }

private:
    static constexpr UINT_PTR kTimer = 1;

    CPositionerChannel& m_channel;
};

CPositionerChannel::CPositionerChannel(CPositioner::Clock clock)
    : m_device(clock), m_window(std::make_unique<CWakeUpWindow>(*this))
{
}

// Defined here because unique_ptr needs the complete CWakeUpWindow to delete it.
CPositionerChannel::~CPositionerChannel() = default;

void CPositionerChannel::HoldAnswers(bool hold)
{
    m_held = hold;
    // Answers queued during a hold have already used up their wake-ups, so the release needs one
    // of its own. When a hold begins, the wake-up delivers nothing.
    m_window->WakeUp();
}

void CPositionerChannel::DropConnection()
{
    if (!IsConnected())
        return;
    // The lambda takes copies because Disconnect clears both members. The abort goes to the end of
    // the queue, so answers given earlier still reach the sink first.
    Queue([sink = m_sink, reference = m_reference] { sink->OnAbort(com::Bstr(reference)); });
    Disconnect();
}

HRESULT CPositionerChannel::Abort(BSTR document)
{
    return com::Guard([&] {
        m_abortDocuments.push_back(com::ToString(document));
        // Unlike DropConnection, this discards the waiting answers and tells the sink nothing.
        m_answers.clear();
        Disconnect();
        return S_OK;
    });
}

HRESULT CPositionerChannel::ConnectRequest(IFdtCommunicationEvents* sink, BSTR invokeId, BSTR protocolId, BSTR document,
                                           VARIANT_BOOL* result)
{
    return Accept(result, [&] {
        // The document is kept even if the sink or protocol is then refused, but not when the
        // script refuses requests, since this code does not run then.
        m_connectDocuments.push_back(com::ToString(document));
        if (!sink || com::ToString(protocolId) != kHartProtocol)
            return false;
        Connect(sink, com::ToString(invokeId));
        return true;
    });
}

HRESULT CPositionerChannel::DisconnectRequest(BSTR invokeId, BSTR, VARIANT_BOOL* result)
{
    return Accept(result, [&] {
        if (!IsConnected())
            return false;
        // The answer needs the reference, so it must be built before Disconnect clears it.
        const std::wstring answer =
            Altered(Document(L"<DisconnectResponse communicationReference='" + m_reference + L"'/>"));
        Queue([sink = m_sink, id = com::ToString(invokeId), answer] {
            sink->OnDisconnectResponse(com::Bstr(id), com::Bstr(answer));
        });
        Disconnect();
        return true;
    });
}

HRESULT CPositionerChannel::TransactionRequest(BSTR invokeId, BSTR document, VARIANT_BOOL* result)
{
    return Accept(result, [&] { return Transact(com::ToString(invokeId), com::ToString(document)); });
}

HRESULT CPositionerChannel::GetSupportedProtocols(BSTR* result)
{
    return !result ? E_POINTER : com::Guard([&] {
        *result = com::Bstr(L"<FDT xmlns='x-schema:DTMProtocolsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
                            L"<fdt:BusCategories><fdt:BusCategory busCategory='" +
                            std::wstring(kHartProtocol) + L"' busCategoryName='HART'/></fdt:BusCategories></FDT>")
                      .Detach();
        return S_OK;
    });
}

// Common entry of the requests that report acceptance. A scripted refusal skips the request
// altogether, so it leaves no trace in the channel or the device.
HRESULT CPositionerChannel::Accept(VARIANT_BOOL* result, const std::function<bool()>& request)
{
    return !result ? E_POINTER : com::Guard([&] {
        *result = com::ToVariantBool(!script.refuseRequests && request());
        return S_OK;
    });
}

void CPositionerChannel::Connect(com::Ptr<IFdtCommunicationEvents> sink, const std::wstring& invokeId)
{
    // A new connect request ends the present connection even if it then fails. Answers already
    // queued hold their own sink and still go out.
    Disconnect();
    std::wstring answer = ErrorDocument(L"noConnection");
    if (!script.failConnects) {
        m_sink = sink;
        m_reference = NewReference();
        answer = Document(L"<ConnectResponse fdt:tag='' preambleCount='5' primaryMaster='1' communicationReference='" +
                          script.announcedReference.value_or(m_reference) + L"'/>");
    }
    Queue([sink, invokeId, answer = Altered(answer), version = script.parentVersion] {
        if (version)
            sink.Require<IFdtCommunicationEvents2>()->OnConnectResponse2(com::Bstr(invokeId), com::Bstr(*version),
                                                                         com::Bstr(answer));
        else
            sink->OnConnectResponse(com::Bstr(invokeId), com::Bstr(answer));
    });
}

bool CPositionerChannel::Transact(const std::wstring& invokeId, const std::wstring& document)
{
    // The flag is spent by the next transaction even without a connection. Disconnecting before
    // the direct call to OnAbort lets a sink that calls back in find the channel already
    // disconnected.
    if (std::exchange(script.breakAtNextTransaction, false) && IsConnected()) {
        const com::Ptr<IFdtCommunicationEvents> sink = m_sink;
        const std::wstring reference = m_reference;
        Disconnect();
        sink->OnAbort(com::Bstr(reference));
        return false;
    }
    const xml::Document request = xml::Document::Parse(document);
    // Testing the connection first keeps a document without a reference from matching the empty
    // one of a closed channel.
    if (!IsConnected() || request.TextAt(L"//@communicationReference") != m_reference)
        return false;

    Exchange exchange = m_device.Execute(CConversions::to_uchar(request.TextAt(L"//@commandNumber")),
                                         CConversions::to_byte_array(request.TextAt(L"//@byteArray")));
    // The device has already carried out the command, but a fault set here still decides which
    // branch below is taken.
    if (script.alterExchange)
        script.alterExchange(exchange);
    if (exchange.fault == FaultKind::Abort || exchange.fault == FaultKind::LostAnswer)
        DropConnection();
    else if (exchange.fault != FaultKind::Silence || script.silenceTimeout) {
        // The default moment is the clock's epoch, long past, so a normal answer may go at once.
        // With a silence time-out of 5000 ms the answer becomes a communication error due five
        // seconds from now.
        Moment due{};
        if (exchange.fault == FaultKind::Silence) {
            exchange.fault = FaultKind::CommunicationError;
            due = std::chrono::steady_clock::now() + *script.silenceTimeout;
        }
        Queue(
            [sink = m_sink, invokeId, answer = Altered(ExchangeDocument(exchange, m_reference))] {
                sink->OnTransactionResponse(com::Bstr(invokeId), com::Bstr(answer));
            },
            due);
    }
    return true;
}

void CPositionerChannel::Disconnect()
{
    m_reference.clear();
    m_sink.Reset();
}

void CPositionerChannel::Queue(std::function<void()> answer, Moment due)
{
    m_answers.push_back({std::move(answer), due});
    m_window->WakeUp();
}

std::wstring CPositionerChannel::Altered(std::wstring document) const
{
    if (script.alterDocument)
        script.alterDocument(document);
    return document;
}

void CPositionerChannel::DeliverAnswers()
{
    // A call into the sink dispatches messages, among them the next wake-up and perhaps the last release.
    if (std::exchange(m_delivering, true))
        return;
    // Without this reference, an answer that releases the channel for the last time would leave
    // the loop and the final write to m_delivering working on a destroyed object.
    const com::Ptr<CPositionerChannel> keepAlive = this;
    while (!m_held && !m_answers.empty()) {
        const auto wait = m_answers.front().due - std::chrono::steady_clock::now();
        if (wait > decltype(wait)::zero()) {
            // Rounding up, say 12.3 ms to 13, avoids waking before the answer is due.
            m_window->WakeUpAfter(std::chrono::ceil<std::chrono::milliseconds>(wait));
            break;
        }
        // The answer leaves the queue before it runs, because the sink may call Abort, which
        // clears the queue, or make requests that add to it.
        const std::function<void()> answer = std::move(m_answers.front().deliver);
        m_answers.pop_front();
        // What a sink makes of an answer is its own affair.
        com::Guard([&] {
            answer();
            return S_OK;
        });
    }
    m_delivering = false;
}

} // namespace testbed
