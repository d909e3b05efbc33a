// Decides about a channel's parameters and about the child DTMs below it.
#pragma once

#include <string>

class CDtmDeviceList;
class CDTMProxy;

class IChannelHandler {
public:
    virtual ~IChannelHandler() = default;

    /// The empty text leaves the answer to the channel.
    virtual std::wstring GetChannelParameters(const std::wstring& channelId, const std::wstring& protocolId) = 0;
    virtual bool SetChannelParameters(const std::wstring& channelId, const std::wstring& protocolId,
                                      const std::wstring& document) = 0;

    // The proxy lives for the one call.
    virtual bool ValidateChild(const std::wstring& channelId, CDTMProxy& child, bool adding) = 0;
    virtual void OnChildChanged(const std::wstring& channelId, CDTMProxy& child, bool added) = 0;

    /// What the handler leaves in the list goes back to the frame.
    virtual void SetChildrenAddresses(const std::wstring& channelId, CDtmDeviceList& devices) = 0;
};
