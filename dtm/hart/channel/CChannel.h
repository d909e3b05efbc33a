// The COM object that stands for one channel of the device towards the frame.
#pragma once

#include "common/xml/Document.h"
#include "dtm/documents/ChannelKind.h"
#include "dtm/documents/Condition.h"
#include "dtm/hart/channel/CChannelProperties.h"
#include "dtm/runtime/TraceLocation.h"
#include "idl/Interfaces.h"
#include "platform/com/Object.h"

#include <functional>

class CDTMBase;
class CDTMProxy;
class IChannelCommunicationHandler;
class IChannelHandler;

/// Its kind decides which interfaces it offers. Communication, scans and children are only checked here and then
/// passed to the handlers. Used on the frame's thread. As FDT wants it, a failure is traced and answered with S_OK
/// and a FALSE or empty result.
class CChannel
    : public com::Object<com::Dual<IChannelConfiguration, kSatellite1Library>, FdtDual<IFdtChannel>,
                         FdtDual<IFdtChannelSubTopology>, FdtDual<IFdtChannelSubTopology2>, FdtDual<IFdtCommunication>,
                         FdtDual<IFdtFunctionBlockData>, FdtDual<IFdtChannelScan>> {
public:
    /// The kind is a set of EChannelKind flags. The handlers are borrowed and may be null.
    static com::Ptr<IFdtChannel> Create(unsigned long kind, CDTMBase& owner,
                                        IChannelCommunicationHandler* communicationHandler,
                                        IChannelHandler* channelHandler, long scanContext);

    CChannel(unsigned long kind, CDTMBase& owner, IChannelCommunicationHandler* communicationHandler,
             IChannelHandler* channelHandler, long scanContext);

    // IChannelConfiguration: for the DTM itself, so without a check of its state
    STDMETHODIMP SetParameterXML(BSTR document) override;
    STDMETHODIMP GetParameterXML(BSTR* document) override;
    STDMETHODIMP IsChannelProtected(VARIANT_BOOL* isProtected) override;
    STDMETHODIMP GetChannelKind(long* kind) override;
    STDMETHODIMP GetChannelId(BSTR* channelId) override;
    STDMETHODIMP SetChannelId(BSTR channelId) override;
    STDMETHODIMP GetChannelTag(BSTR* tag) override;
    STDMETHODIMP SetChannelTag(BSTR tag) override;
    STDMETHODIMP GetSupportedProtocolsXML(BSTR* document) override;
    STDMETHODIMP AddSupportedProtocol(BSTR busCategoryId, BSTR busCategoryName) override;
    STDMETHODIMP Reserved1(BSTR, BSTR, BSTR, BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2(BSTR, BSTR) override { return E_NOTIMPL; }

    // IFdtChannel
    STDMETHODIMP GetChannelPath(BSTR* result) override;
    STDMETHODIMP GetChannelParameters(BSTR parameterPath, BSTR protocolId, BSTR* result) override;
    STDMETHODIMP SetChannelParameters(BSTR parameterPath, BSTR protocolId, BSTR document,
                                      VARIANT_BOOL* result) override;

    // IFdtChannelSubTopology, IFdtChannelSubTopology2
    STDMETHODIMP ScanRequest(BSTR invokeId, VARIANT_BOOL* result) override;
    STDMETHODIMP ValidateAddChild(BSTR childTag, VARIANT_BOOL* result) override;
    STDMETHODIMP ValidateRemoveChild(BSTR childTag, VARIANT_BOOL* result) override;
    STDMETHODIMP OnAddChild(BSTR childTag) override;
    STDMETHODIMP OnRemoveChild(BSTR childTag) override;
    STDMETHODIMP SetChildrenAdresses(BSTR deviceList, BSTR* result) override;

    // IFdtCommunication
    STDMETHODIMP Abort(BSTR frame) override;
    STDMETHODIMP ConnectRequest(IFdtCommunicationEvents* sink, BSTR invokeId, BSTR protocolId, BSTR frame,
                                VARIANT_BOOL* result) override;
    STDMETHODIMP DisconnectRequest(BSTR invokeId, BSTR frame, VARIANT_BOOL* result) override;
    STDMETHODIMP TransactionRequest(BSTR invokeId, BSTR frame, VARIANT_BOOL* result) override;
    STDMETHODIMP GetSupportedProtocols(BSTR* result) override;
    STDMETHODIMP SequenceBegin(BSTR, VARIANT_BOOL* result) override { return Decline({}, result); }
    STDMETHODIMP SequenceStart(BSTR, VARIANT_BOOL* result) override { return Decline({}, result); }
    STDMETHODIMP SequenceEnd(BSTR, VARIANT_BOOL* result) override { return Decline({}, result); }

    // IFdtFunctionBlockData
    STDMETHODIMP SelectFBInstance(BSTR systemTag, VARIANT_BOOL* result) override;
    STDMETHODIMP GetFBInstanceData(BSTR systemTag, BSTR* result) override;

    // IFdtChannelScan
    STDMETHODIMP ScanRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override;
    STDMETHODIMP CancelAction(BSTR invokeId, VARIANT_BOOL* result) override;

private:
    using State = std::optional<Condition>;

    IUnknown* FindInterface(REFIID iid) override;

    // The frame of every operation: check of the out pointer and of the DTM's state, the work, a trace of its failure.
    bool Run(State condition, const std::function<void()>& work, const Here& where = {});
    HRESULT Answer(State condition, VARIANT_BOOL* result, const std::function<bool()>& work, const Here& where = {});
    HRESULT Answer(State condition, BSTR* result, const std::function<std::wstring()>& work, const Here& where = {});
    HRESULT Decline(State condition, VARIANT_BOOL* result, const Here& where = {});

    CChannelProperties Properties() const;
    std::wstring FillIn(const xml::Document& parameters) const;
    bool IsProtocolSupported(const std::wstring& protocolId) const;
    void VerifyProtocol(const std::wstring& protocolId, const Here& where = {}) const;
    void AcceptParameters(const std::wstring& protocolId, const std::wstring& text);

    IChannelCommunicationHandler& CommunicationHandler(const Here& where = {}) const;
    bool CanServe(CDTMProxy& child) const;
    HRESULT ReportChild(Condition condition, BSTR childTag, bool added, const Here& where = {});

    unsigned long m_kind;
    CDTMBase& m_owner;
    /// The frame may hold a channel longer than the DTM. The DTM lets its channels go when it is released, which
    /// breaks the cycle.
    com::Ptr<IUnknown> m_ownerReference;
    IChannelCommunicationHandler* m_communicationHandler;
    IChannelHandler* m_channelHandler;
    long m_scanContext;

    std::wstring m_id;
    xml::Document m_parameters;
    xml::Document m_protocols;
};
