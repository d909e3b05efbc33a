// Builds one entry for the frame's audit trail.
#pragma once

#include "common/xml/Document.h"

// Each operation raises ErrorCode::NotInitialized when the event has no document.
class CAuditTrailEvent {
public:
    void InitFunctionEvent(const std::wstring& display);
    void InitVariableEvent(const std::wstring& name, const std::wstring& oldDisplay, const std::wstring& newDisplay);
    // Validated against the frame's schemas.
    std::wstring GetXML() const;

private:
    void Start(const std::wstring& event);

    xml::Document m_document;
};
