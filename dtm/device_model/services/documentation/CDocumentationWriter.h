// Writes the FDT documentation document of one documentation record.
#pragma once

#include "common/xml/Node.h"
#include "dtm/device_model/services/documentation/CFunctionDocumentation.h"

class CDeviceType;
class IDeviceModelLogger;
class IVirtualMemory;

class CDocumentationWriter {
public:
    /// The document before anything is filled in.
    static const wchar_t kTemplate[];

    /// The device type may be null.
    CDocumentationWriter(IVirtualMemory& memory, const CDeviceType* deviceType, IDeviceModelLogger& logger);

    /// A parameter that is missing or cannot be written is left out; any other failure is thrown.
    std::wstring Write(const CFunctionDocumentation& record) const;

private:
    void WriteHeading(const xml::Node& root, const std::wstring& title) const;
    void WriteGroup(const xml::Node& element, const CDocumentationGroup& group) const;
    void InsertDocumentVariable(const xml::Node& parent, ParameterId id) const;

    IVirtualMemory& m_memory;
    const CDeviceType* m_deviceType;
    IDeviceModelLogger& m_logger;
};
