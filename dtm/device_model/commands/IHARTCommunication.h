// Exchanges single HART commands with the device.
#pragma once

#include "dtm/device_model/commands/CommandIdentifier.h"
#include "dtm/runtime/HartResponseStatus.h"

#include <string>

/// An exchange that fails, never takes place or brings less than the command promises sends the communication-error
/// notification and throws. What the device answers, a refusal included, is only recorded in the status.
class IHARTCommunication {
public:
    virtual ~IHARTCommunication() = default;

    /// Packs the request from the parameters and, on response code 0, unpacks the response into them.
    /// A short answer leaves as a CBaseException with ErrorCode::InvalidCommunicationData.
    virtual HartResponseStatus DataExchange(const CommandIdentifier& command) = 0;

    /// Returns the response data as hexadecimal text and leaves the parameters alone.
    virtual std::wstring ExecuteRawCommand(const CommandIdentifier& command, HartResponseStatus& status) = 0;

    /// Keeps Read and Write from telling the user interface the device's response code.
    virtual void SetSuppressResponseCodeReport(bool suppress) = 0;

    /// Sends the communication-error notification, for a caller that counts an answer as a failed exchange.
    virtual void ReportFailedExchange(const std::wstring& text = {}) = 0;
};
