// The COM object that the frame's channel answers to; it hands the events on to the communication client.
#pragma once

#include "dtm/hart/ICommunicationEvents.h"
#include "dtm/runtime/CEvent.h"
#include "idl/Interfaces.h"
#include "platform/com/Object.h"

/// The frame may keep it longer than the client lives, so it can be detached and then swallows every event.
class CCommunicationEventsProxy
    : public com::Object<FdtDual<IFdtCommunicationEvents>, FdtDual<IFdtCommunicationEvents2>> {
public:
    /// The event is set when the last reference has gone.
    CCommunicationEventsProxy(ICommunicationEvents& client, Threading::CEvent& released)
        : m_client(&client), m_released(released)
    {
    }
    ~CCommunicationEventsProxy() override { m_released.Set(); }

    void Detach() { m_client = nullptr; }

    HRESULT STDMETHODCALLTYPE OnAbort(BSTR communicationReference) override;
    HRESULT STDMETHODCALLTYPE OnConnectResponse(BSTR invokeId, BSTR response) override;
    HRESULT STDMETHODCALLTYPE OnDisconnectResponse(BSTR invokeId, BSTR response) override;
    HRESULT STDMETHODCALLTYPE OnTransactionResponse(BSTR invokeId, BSTR response) override;
    HRESULT STDMETHODCALLTYPE OnConnectResponse2(BSTR invokeId, BSTR parentInformation, BSTR response) override;

private:
    template <class Event, class... Texts>
    HRESULT Forward(Event event, Texts... texts);

    ICommunicationEvents* m_client;
    Threading::CEvent& m_released;
};
