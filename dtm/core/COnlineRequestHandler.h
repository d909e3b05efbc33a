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

    /// Does nothing for a type that needs no device. While the device is not the expected one, the request is dropped
    /// and its user interface told that it failed. Whether the positioner has answered all of it; throws for a list
    /// that it did not take whole. The request is the DTM's own unless it is for a user interface or the frame. A
    /// write sends what `carried` holds for the values that its window put for it (CSentValues).
    bool HandleOnlineRequest(RequestType type, const std::wstring& argument, bool forUser,
                             const CarriedValues& carried = {});
    /// For a write that does not go: what its window put for it goes back out of the model, unless a put has come
    /// since.
    void PutBack(const CarriedValues& carried);
    /// What the positioner has taken of the last write list, also of one that failed.
    const std::vector<ParameterId>& ListTaken() const { return m_batchWrite.Taken(); }
    /// A write list of the DTM's own, with its answer: true only when the expected positioner has taken every value.
    bool WriteListToDevice(const std::wstring& list);

private:
    /// Runs `write` with its commands packed from `values`, and puts back what it chose and did not get taken.
    bool Sending(const CarriedValues& carried, const std::function<bool(CSentValues&)>& write);
    bool WriteOne(const CommunicationRequest& request, CSentValues& values);
    void ReadParameter(ParameterId id);
    bool HandleWriteSeveralParameterToDevice(const std::wstring& document);
    void WriteSeveral(const std::wstring& document, CSentValues& values);
    void Send(const CommunicationRequest& request, CSentValues& values);

    CDTMBase& m_dtm;
    CPutValues& m_puts;
    IVirtualMemory& m_memory;
    CHARTCommunicationService& m_communication;
    IUIService& m_uiService;
    CIdentityCheck& m_identity;
    CCmd200Service m_batchRead;
    CCmd201Service m_batchWrite;
};
