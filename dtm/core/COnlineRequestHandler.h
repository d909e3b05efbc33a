// Carries out on the positioner the parameter requests that need it.
#pragma once

#include "common/RequestType.h"
#include "dtm/core/CCmd200Service.h"
#include "dtm/core/CCmd201Service.h"

#include <functional>

class CDTMBase;
class CHARTDeviceModel;
class CIdentityCheck;
class IUIService;
struct CommunicationRequest;

/// Worker thread only.
class COnlineRequestHandler {
public:
    /// The model must have started.
    COnlineRequestHandler(CDTMBase& dtm, CHARTDeviceModel& model, CIdentityCheck& identity, CPutValues& puts);

    /// How a request went.
    enum class Outcome {
        Whole,    ///< the positioner has answered all of it
        NotWhole, ///< it did not, or the request needs no device
        Unsent,   ///< a kept write that the device gave no verdict on: nothing of it went out, and `keep` has it
    };
    /// Does nothing for a type that needs no device. While the device is not the expected one, the request is dropped
    /// and its user interface told that it failed, but a kept write that `keep` takes while the device has not told
    /// who it is, which has not ended then and whose write stays open. Throws for a list that the positioner did not
    /// take whole. The request is the DTM's own unless it is for a user interface or the frame. A write sends what
    /// `write` chose (CSentValues), and has it closed by the time it returns.
    Outcome HandleOnlineRequest(RequestType type, const std::wstring& argument, bool forUser, CWrite* write,
                                const std::function<bool()>& keep);
    /// A write list of what the DTM owes, with its answer: true only when the expected positioner has taken every
    /// value. It goes by command 201, or where the DTM puts the values back by their parameters' own write commands
    /// (OwedWriteKind::IsWrittenByOwnCommands), by those, as a document of several values.
    bool WriteOwedToDevice(const std::wstring& list);

private:
    /// Runs `send` with its commands packed for `write`, and closes the write.
    bool Sending(CWrite& write, const std::function<bool(CSentValues&)>& send);
    /// Runs `read` with its answers stored as CReadValues lets them.
    void Reading(const std::function<void()>& read);
    void ReadParameter(ParameterId id);
    bool HandleWriteSeveralParameterToDevice(CWrite& write);
    void WriteSeveral(CSentValues& values);
    void Send(const CommunicationRequest& request);

    CDTMBase& m_dtm;
    CPutValues& m_puts;
    IVirtualMemory& m_memory;
    CHARTCommunicationService& m_communication;
    IUIService& m_uiService;
    CIdentityCheck& m_identity;
    CCmd200Service m_batchRead;
    CCmd201Service m_batchWrite;
};
