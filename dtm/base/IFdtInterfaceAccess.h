// Hands out the frame's interfaces, each usable on the thread that asks for it.
#pragma once

#include "platform/com/Ptr.h"

struct IDtmAuditTrailEvents;
struct IDtmEvents;
struct IDtmEvents2;
struct IDtmScanEvents;
struct IFdtCommunication;
struct IFdtContainer;

// Null while the frame has given none.
class IFdtInterfaceAccess {
public:
    virtual ~IFdtInterfaceAccess() = default;

    virtual com::Ptr<IFdtCommunication> GetCommunication() const = 0;
    virtual com::Ptr<IFdtContainer> GetContainer() const = 0;
    virtual com::Ptr<IDtmEvents> GetDtmEvents() const = 0;
    virtual com::Ptr<IDtmEvents2> GetDtmEvents2() const = 0;
    virtual com::Ptr<IDtmScanEvents> GetScanEvents() const = 0;
    virtual com::Ptr<IDtmAuditTrailEvents> GetAuditTrailEvents() const = 0;
};
