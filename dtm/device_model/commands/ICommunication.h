// The device model's door to the device, whatever the protocol.
#pragma once

#include "dtm/device_model/commands/CommunicationRequest.h"
#include "dtm/device_model/commands/IActionHandler.h"
#include "dtm/device_model/commands/ICommunicationOptimizer.h"

class CBaseLibraryInterfaces;

/// The bool of a transfer says whether the device carried it out: it answered with success or a mere warning. It is
/// false when the parameter has no command, the device refused, or the request reached it garbled.
class ICommunication {
public:
    virtual ~ICommunication() = default;

    /// Both throw when the exchange fails; the user interface and the frame have been told by then.
    virtual bool Read(ParameterId id) = 0;
    virtual bool Write(ParameterId id) = 0;

    /// Reads and writes report their failures and answer false; only a request for a command throws.
    virtual bool HandleCommunicationRequest(const CommunicationRequest& request) = 0;

    virtual ICommunicationOptimizer& GetOptimizer() = 0;
    virtual void SetLibraryInterfaces(const CBaseLibraryInterfaces& interfaces) = 0;
    virtual void SetActionHandler(IActionHandler* handler) = 0;
};
