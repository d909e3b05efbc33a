// Carries out the parameter requests that need no device: edit sessions, documentation and audit events.
#pragma once

#include "dtm/core/CommandRequest.h"

class CDTMBase;
class IDeviceModel;

/// Worker thread only.
class COfflineRequestHandler {
public:
    /// The model must have started.
    COfflineRequestHandler(CDTMBase& dtm, IDeviceModel& model) : m_dtm(dtm), m_model(model) {}

    /// Does nothing for a type that needs the device.
    void HandleOfflineRequest(const CommandRequest& request);

private:
    void BeginEditSession(MemoryId memory);
    void EndEditSession(MemoryId memory);
    void RegisterDocumentation(const std::wstring& document);
    void WriteAuditEvent(const std::wstring& event);

    CDTMBase& m_dtm;
    IDeviceModel& m_model;
};
