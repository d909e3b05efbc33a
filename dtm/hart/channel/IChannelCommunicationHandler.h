// Carries out the communication and scan requests that a channel receives from child DTMs and from the frame.
#pragma once

#include <string>

struct IFdtCommunicationEvents;

/// A request answers whether it was accepted; its outcome is the handler's to deliver.
class IChannelCommunicationHandler {
public:
    virtual ~IChannelCommunicationHandler() = default;

    virtual bool ConnectRequest(IFdtCommunicationEvents* sink, const std::wstring& invokeId,
                                const std::wstring& protocolId, const std::wstring& frame) = 0;
    virtual bool DisconnectRequest(const std::wstring& invokeId, const std::wstring& frame) = 0;
    virtual bool TransactionRequest(const std::wstring& invokeId, const std::wstring& frame) = 0;
    virtual void Abort(const std::wstring& frame) = 0;

    // The context is the one that the channel was created with.
    virtual bool SubTopologyScanRequest(const std::wstring& invokeId, long scanContext) = 0;
    virtual bool ChannelScanRequest(const std::wstring& invokeId, const std::wstring& request, long scanContext) = 0;
    virtual bool CancelAction(const std::wstring& invokeId) = 0;
};
