// What the DTM's own parameter document is filled from.
#pragma once

#include "platform/com/Ptr.h"

class CDeviceType;
class CDTMParameterDocumentImpl;
class IDTMStatus;
struct IFdtChannelCollection;

class IParameterDocumentOwner {
public:
    virtual ~IParameterDocumentOwner() = default;

    virtual IDTMStatus& GetStatus() = 0;
    // Whether there are changes that the frame has not saved.
    virtual bool IsDataSetDirty() = 0;
    virtual CDeviceType& GetDeviceType() = 0;
    // May be null.
    virtual com::Ptr<IFdtChannelCollection> GetChannelCollection() = 0;
    // Lets the DTM class add its own parts, last.
    virtual void Callback_GetParameters(CDTMParameterDocumentImpl& document) = 0;
};
