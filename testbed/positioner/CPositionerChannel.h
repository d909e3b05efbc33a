// A HART communication channel, as a frame hands it to a DTM, with a simulated positioner at its other end.
#pragma once

#include "idl/Interfaces.h"
#include "platform/com/Object.h"
#include "testbed/positioner/CPositioner.h"

#include <chrono>
#include <deque>
#include <functional>

namespace testbed {

/// What a test may ask of the channel itself; the faults of single exchanges are injected into the device.
struct ChannelScript {
    bool refuseRequests = false;                 ///< every request is answered with FALSE
    bool failConnects = false;                   ///< a connect request is answered with an error document
    std::optional<std::wstring> parentVersion{}; ///< sent with the connect answer, through the sink's second interface
    /// Named by the connect answer in place of the connection's own, which alone the channel takes in a transaction.
    std::optional<std::wstring> announcedReference{};
    /// The next transaction finds the line gone: the channel breaks the connection off, tells the DTM, and only then
    /// refuses the transaction, which never reaches the device.
    bool breakAtNextTransaction = false;
    /// Changes what the device answered before it is sent, as a damaged line or a faulty device would.
    std::function<void(Exchange&)> alterExchange{};
    /// Changes each answer document (connect, transaction, disconnect) before it is sent, as a faulty frame would.
    std::function<void(std::wstring&)> alterDocument{};
    /// Without one, a transaction that the device leaves unanswered is never answered, which is what tests need that
    /// hold the DTM waiting on it. With one, the channel ends it after that long with its time-out error, as a real
    /// channel does; the answers queued behind it wait for it.
    std::optional<std::chrono::milliseconds> silenceTimeout{};
};

/// Create it with com::Make on a thread that dispatches messages: like a real channel it accepts a request at once
/// and answers later, from the message loop.
class CPositionerChannel : public com::Object<FdtDual<IFdtCommunication>> {
public:
    explicit CPositionerChannel(CPositioner::Clock clock = CPositioner::Clock::Virtual);
    ~CPositionerChannel() override;

    CPositioner& Device() { return m_device; }
    ChannelScript script;

    /// While held, the device still carries requests out, but the answers wait.
    void HoldAnswers(bool hold);
    bool HasWaitingAnswers() const { return !m_answers.empty(); }

    /// Breaks the connection off and tells the DTM.
    void DropConnection();

    bool IsConnected() const { return !m_reference.empty(); }
    const std::vector<std::wstring>& ConnectDocuments() const { return m_connectDocuments; }
    const std::vector<std::wstring>& AbortDocuments() const { return m_abortDocuments; }

    HRESULT STDMETHODCALLTYPE Abort(BSTR document) override;
    HRESULT STDMETHODCALLTYPE ConnectRequest(IFdtCommunicationEvents* sink, BSTR invokeId, BSTR protocolId,
                                             BSTR document, VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE DisconnectRequest(BSTR invokeId, BSTR document, VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE TransactionRequest(BSTR invokeId, BSTR document, VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE GetSupportedProtocols(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE SequenceBegin(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SequenceStart(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SequenceEnd(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

private:
    class CWakeUpWindow;
    using Moment = std::chrono::steady_clock::time_point;

    /// An answer and the moment from which it may go.
    struct Answer {
        std::function<void()> deliver;
        Moment due;
    };

    HRESULT Accept(VARIANT_BOOL* result, const std::function<bool()>& request);
    void Connect(com::Ptr<IFdtCommunicationEvents> sink, const std::wstring& invokeId);
    bool Transact(const std::wstring& invokeId, const std::wstring& document);
    void Disconnect();
    void Queue(std::function<void()> answer, Moment due = {});
    std::wstring Altered(std::wstring document) const;
    void DeliverAnswers();

    CPositioner m_device;
    std::unique_ptr<CWakeUpWindow> m_window;
    com::Ptr<IFdtCommunicationEvents> m_sink;
    std::wstring m_reference;
    std::deque<Answer> m_answers;
    bool m_held = false;
    bool m_delivering = false;
    std::vector<std::wstring> m_connectDocuments;
    std::vector<std::wstring> m_abortDocuments;
};

} // namespace testbed
