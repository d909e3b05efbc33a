// The interfaces of a communication channel, whose calls the channel checks and then passes to its handlers.
#include "dtm/base/CDTMBase.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDTMProxy.h"
#include "dtm/documents/CDtmDeviceList.h"
#include "dtm/hart/channel/CChannel.h"
#include "dtm/hart/channel/IChannelCommunicationHandler.h"
#include "dtm/hart/channel/IChannelHandler.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/FdtTypes.h"
#include "platform/com/Bstr.h"

using com::ToString;

// Abort has no out parameter that could carry a refusal, so the result of Run is dropped. The
// caller gets S_OK even when the channel has no communication handler.
HRESULT CChannel::Abort(BSTR frame)
{
    Run(Condition::Abort, [&] { CommunicationHandler().Abort(ToString(frame)); });
    return S_OK;
}

HRESULT CChannel::ConnectRequest(IFdtCommunicationEvents* sink, BSTR invokeId, BSTR protocolId, BSTR frame,
                                 VARIANT_BOOL* result)
{
    return Answer(Condition::ConnectRequest, result, [&] {
        // The handler is fetched first, so a channel without one reports NotInitialized whatever
        // the protocol is. VerifyProtocol returns nothing, so only an exception from it keeps the
        // request from reaching the handler.
        IChannelCommunicationHandler& handler = CommunicationHandler();
        VerifyProtocol(ToString(protocolId));
        return handler.ConnectRequest(sink, ToString(invokeId), ToString(protocolId), ToString(frame));
    });
}

// Neither this request nor TransactionRequest carries a protocol id, so the protocol is checked in
// ConnectRequest alone.
HRESULT CChannel::DisconnectRequest(BSTR invokeId, BSTR frame, VARIANT_BOOL* result)
{
    return Answer(Condition::DisconnectRequest, result,
                  [&] { return CommunicationHandler().DisconnectRequest(ToString(invokeId), ToString(frame)); });
}

HRESULT CChannel::TransactionRequest(BSTR invokeId, BSTR frame, VARIANT_BOOL* result)
{
    return Answer(Condition::TransactionRequest, result,
                  [&] { return CommunicationHandler().TransactionRequest(ToString(invokeId), ToString(frame)); });
}

HRESULT CChannel::GetSupportedProtocols(BSTR* result)
{
    // Adds the check of the DTM's state to GetSupportedProtocolsXML, which does without one
    // because it serves the DTM itself.
    return Answer(Condition::GetSupportedProtocols, result, [&] {
        com::Bstr protocols;
        GetSupportedProtocolsXML(protocols.Out());
        return protocols.Str();
    });
}

// The sub-topology form of the scan, which has no request document. It differs from the overload
// below in its condition and in the handler method it reaches, but both pass on the scan context
// given at creation.
HRESULT CChannel::ScanRequest(BSTR invokeId, VARIANT_BOOL* result)
{
    return Answer(Condition::SubTopologyScanRequest, result,
                  [&] { return CommunicationHandler().SubTopologyScanRequest(ToString(invokeId), m_scanContext); });
}

HRESULT CChannel::ScanRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result)
{
    return Answer(Condition::ChannelScanRequest, result, [&] {
        return CommunicationHandler().ChannelScanRequest(ToString(invokeId), ToString(request), m_scanContext);
    });
}

HRESULT CChannel::CancelAction(BSTR invokeId, VARIANT_BOOL* result)
{
    return Answer(Condition::ChannelScanCancelAction, result,
                  [&] { return CommunicationHandler().CancelAction(ToString(invokeId)); });
}

HRESULT CChannel::SelectFBInstance(BSTR, VARIANT_BOOL* result)
{
    return Decline(Condition::FdtFunctionBlockData, result);
}

// The tag is ignored: once the state check has passed, the answer is the same FDT document with an
// empty root element.
HRESULT CChannel::GetFBInstanceData(BSTR, BSTR* result)
{
    return Answer(Condition::FdtFunctionBlockData, result, [] {
        return std::wstring(L"<?xml version='1.0'?><FDT xmlns='x-schema:FDTFailSafeDataSchema.xml' "
                            L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'/>");
    });
}

HRESULT CChannel::ValidateAddChild(BSTR childTag, VARIANT_BOOL* result)
{
    // The location is created in the capture list and not in the lambda's body, so it belongs to
    // this method when the exception is traced.
    return Answer(Condition::ValidateAddChild, result, [&, where = Here()] {
        CDTMProxy child(m_owner, ToString(childTag));
        // The protocol is checked before the channel handler is looked at. An unsuitable child
        // therefore raises ProtocolNotSupported even on a channel without a handler, while a
        // suitable child on such a channel is simply answered with false.
        if (!CanServe(child))
            throw CBaseException(where, ErrorCode::ProtocolNotSupported);
        return m_channelHandler && m_channelHandler->ValidateChild(m_id, child, true);
    });
}

HRESULT CChannel::ValidateRemoveChild(BSTR childTag, VARIANT_BOOL* result)
{
    // Removal asks only the handler and makes no protocol check, so a child that no longer matches
    // the channel's protocols is not held back for that reason. Without a handler the answer is
    // false.
    return Answer(Condition::ValidateRemoveChild, result, [&] {
        CDTMProxy child(m_owner, ToString(childTag));
        return m_channelHandler && m_channelHandler->ValidateChild(m_id, child, false);
    });
}

HRESULT CChannel::OnAddChild(BSTR childTag)
{
    return ReportChild(Condition::OnAddChild, childTag, true);
}

HRESULT CChannel::OnRemoveChild(BSTR childTag)
{
    return ReportChild(Condition::OnRemoveChild, childTag, false);
}

HRESULT CChannel::SetChildrenAdresses(BSTR deviceList, BSTR* result)
{
    // The handler edits the list in place, and the same object is then written out as the answer.
    // Validation has to follow the handler to cover its changes. If it throws, the frame gets no
    // list, but what the handler did by then is not undone.
    return Answer(Condition::SetChildrenAddresses, result, [&, where = Here()] {
        if (!m_channelHandler)
            throw CBaseException(where, ErrorCode::NotInitialized);
        CDtmDeviceList devices;
        devices.LoadXML(ToString(deviceList));
        m_channelHandler->SetChildrenAddresses(m_id, devices);
        const std::wstring text = devices.GetXML();
        GetXMLLoader().Validate(L"CChannel::SetChildrenAdresses", text);
        return text;
    });
}

// Turns a missing handler into an exception, so that callers can use the reference without a test.
// Call it inside the work given to Run or Answer, as the methods above do, because the exception
// must not cross the COM boundary.
IChannelCommunicationHandler& CChannel::CommunicationHandler(const Here& where) const
{
    if (!m_communicationHandler)
        throw CBaseException(where, ErrorCode::NotInitialized);
    return *m_communicationHandler;
}

// Whether the child requires a protocol of this channel. A category that does not say how it is used is required.
bool CChannel::CanServe(CDTMProxy& child) const
{
    child.LoadDTM();
    CDTMParameterDocumentImpl parameters;
    child.GetBusInformation(parameters);
    const xml::Document document = parameters.GetDocument();
    // No document counts as no matching protocol, so ValidateAddChild then raises
    // ProtocolNotSupported.
    if (!document)
        return false;

    const auto categories = document.SelectAll(L"//fdt:DtmDeviceType/fdt:BusCategories/fdt:BusCategory");
    // One required category that the channel supports is enough, and an empty list gives false.
    // Take a child that requires protocol A and marks B with another use: a channel offering A can
    // serve it, but a channel offering only B cannot, because B is skipped before its id is
    // compared.
    return std::ranges::any_of(categories, [&](const xml::Node& category) {
        const std::wstring use = category.TextAt(L"./fdt:CommunicationTypeEntry/@communicationType");
        const bool isRequired = use.empty() || use == CommunicationTypeToText(CommunicationType::Required);
        return isRequired && IsProtocolSupported(category.Attribute(L"busCategory"));
    });
}

// Shared by OnAddChild and OnRemoveChild. The default location is formed at their call and handed
// on to Run, so a trace points to them and not to this helper. A missing channel handler is no
// failure here, since a notification needs no answer.
HRESULT CChannel::ReportChild(Condition condition, BSTR childTag, bool added, const Here& where)
{
    const auto report = [&] {
        CDTMProxy child(m_owner, ToString(childTag));
        if (m_channelHandler)
            m_channelHandler->OnChildChanged(m_id, child, added);
    };
    Run(condition, report, where);
    return S_OK;
}
