// The requests that a DTM makes of the frame.
#pragma once

#include "dtm/runtime/IUserDialogHost.h"
#include "platform/com/Ptr.h"

#include <string>
#include <vector>

struct IDtm;
struct IFdtContainer;

// Any thread may ask. A refusal, a missing frame interface and a failure all come back as false, null or empty.
class IContainerServices : public IUserDialogHost {
public:
    virtual bool OpenActiveXRequest(const std::wstring& functionCall) = 0;
    // Decoupled, the frame is asked later on its own thread, and the result only says that the request is on its way.
    virtual bool CloseActiveXRequest(const std::wstring& invokeId, bool decoupled) = 0;

    // These are not counted. Everyone but the persistence manager locks through the persistence manager.
    virtual bool LockDataSet() = 0;
    virtual bool UnlockDataSet() = 0;

    virtual com::Ptr<IDtm> GetDTMForSystemTag(const std::wstring& systemTag) = 0;
    virtual bool ReleaseDTMForSystemTag(const std::wstring& systemTag) = 0;
    virtual bool IsProtocolRequired(const std::wstring& systemTag, const std::wstring& protocolId) = 0;
    // Appends the system tags of the children at that channel.
    virtual void GetLinkedDTMs(const std::wstring& systemTag, const std::wstring& channelPath,
                               std::vector<std::wstring>& children) = 0;

    virtual com::Ptr<IFdtContainer> GetContainer() const = 0;
};
