// Writes the device model's entries into the trace log under a context of their own, and dumps documents to files.
#pragma once

#include "dtm/device_model/IDeviceModelLogger.h"

namespace xml {
class Document;
class Node;
} // namespace xml

class CDeviceModelLogger : public IDeviceModelLogger {
public:
    CDeviceModelLogger();
    ~CDeviceModelLogger() override;
    CDeviceModelLogger(const CDeviceModelLogger&) = delete;
    CDeviceModelLogger& operator=(const CDeviceModelLogger&) = delete;

    void Log(ModelLogLevel level, const std::wstring& message, const std::wstring& details) override;

    // Dumps for troubleshooting. With `inLoggingFolder` the file goes into "Logging\" beside the component, a folder
    // that has to exist already.
    static std::wstring BuildLogFilePath(const std::wstring& fileName, bool inLoggingFolder, bool isXml);
    static void TraceXmlToFile(const xml::Document& document, const std::wstring& fileName, bool inLoggingFolder);
    static void TraceXmlStringToFile(const std::wstring& xml, const std::wstring& fileName, bool inLoggingFolder);
    /// Writes the whole document that the node belongs to.
    static void TraceXmlNodeToFile(const xml::Node& node, const std::wstring& fileName, bool inLoggingFolder);
    static void TraceStringToFile(const std::wstring& text, const std::wstring& fileName, bool inLoggingFolder);
};
