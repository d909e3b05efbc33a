/*
 * Turns the frame's COM events into calls on ICommunicationEvents: the methods pick the matching
 * member function, and Forward converts the BSTRs and makes the call. OnConnectResponse2 arrives
 * there under another name, as OnVersionedConnectResponse.
 */
#include "dtm/hart/CCommunicationEventsProxy.h"

#include "dtm/runtime/CatchRule.h"
#include "platform/com/Bstr.h"

// What the DTM makes of an event is not the frame's concern: it always gets S_OK.
template <class Event, class... Texts>
HRESULT CCommunicationEventsProxy::Forward(Event event, Texts... texts)
{
    // The client is null once Detach has run, and the event then ends here. The conversion of the
    // texts is inside the traced block too, so its exceptions do not cross the COM boundary
    // either.
    if (m_client)
        TraceFailures({}, [&] { (m_client->*event)(com::ToString(texts)...); });
    return S_OK;
}

HRESULT CCommunicationEventsProxy::OnAbort(BSTR communicationReference)
{
    return Forward(&ICommunicationEvents::OnAbort, communicationReference);
}

HRESULT CCommunicationEventsProxy::OnConnectResponse(BSTR invokeId, BSTR response)
{
    return Forward(&ICommunicationEvents::OnConnectResponse, invokeId, response);
}

HRESULT CCommunicationEventsProxy::OnDisconnectResponse(BSTR invokeId, BSTR response)
{
    return Forward(&ICommunicationEvents::OnDisconnectResponse, invokeId, response);
}

HRESULT CCommunicationEventsProxy::OnTransactionResponse(BSTR invokeId, BSTR response)
{
    return Forward(&ICommunicationEvents::OnTransactionResponse, invokeId, response);
}

HRESULT CCommunicationEventsProxy::OnConnectResponse2(BSTR invokeId, BSTR parentInformation, BSTR response)
{
    return Forward(&ICommunicationEvents::OnVersionedConnectResponse, invokeId, parentInformation, response);
}
