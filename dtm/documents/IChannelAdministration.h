// Creates the channel objects of a DTM and keeps them in its channel dictionary.
#pragma once

#include "platform/com/Ptr.h"

#include <string>

class IChannelCommunicationHandler;
class IChannelHandler;
struct IFdtChannel;
struct IFdtChannelCollection;

class IChannelAdministration {
public:
    virtual ~IChannelAdministration() = default;

    // A channel that this DTM owns. The kind is a set of channel kind flags; the handlers may be null.
    virtual com::Ptr<IFdtChannel> CreateChannel(unsigned long kind, IChannelCommunicationHandler* communicationHandler,
                                                IChannelHandler* channelHandler, long scanContext) = 0;
    // Gives the channel the identifier and lists it under that name.
    virtual void AddChannel(const std::wstring& id, IFdtChannel* channel) = 0;
    virtual void RemoveAllChannels() = 0;
    // Null once the DTM has been released.
    virtual com::Ptr<IFdtChannelCollection> GetChannelDictionary() const = 0;
};
