// What the frame's channel reports, as the event sink hands it to the communication client.
#pragma once

#include <string>

/// Called on the client's apartment thread; nothing may throw.
class ICommunicationEvents {
public:
    virtual ~ICommunicationEvents() = default;

    virtual void OnAbort(const std::wstring& communicationReference) = 0;
    virtual void OnConnectResponse(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void OnVersionedConnectResponse(const std::wstring& invokeId, const std::wstring& parentVersion,
                                            const std::wstring& response) = 0;
    virtual void OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response) = 0;
};
