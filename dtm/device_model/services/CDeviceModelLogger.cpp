/*
 * Forwards the device model's messages to the common logger under a fixed context name and dumps
 * XML or plain text to files. The XML variants all end in TraceXmlToFile, which saves through the
 * document's DOM, whereas plain text is converted to the ANSI code page and written as a stream.
 * BuildLogFilePath chooses the file for both.
 */
#include "dtm/device_model/services/CDeviceModelLogger.h"

#include "common/xml/Document.h"
#include "dtm/runtime/CLogger.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/Paths.h"
#include "platform/com/Variant.h"

#include <filesystem>
#include <fstream>

namespace {

void Write(LogLevel level, const std::wstring& message, const std::wstring& details)
{
    GetLogger().Log(level, L">>DeviceModel<<", {}, message, details);
}

LogLevel ToLogLevel(ModelLogLevel level)
{
    switch (level) {
    case ModelLogLevel::Error: return LogLevel::Error;
    case ModelLogLevel::Warning: return LogLevel::Warning;
    case ModelLogLevel::Info: return LogLevel::Info;
    // Any level not listed above is logged as trace.
    default: return LogLevel::Trace;
    }
}

std::string ToAnsi(const std::wstring& text)
{
    // The length -1 makes the call count the terminator, so the size is that of the whole buffer.
    // The second call fills it.
    const int sizeWithTerminator = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(sizeWithTerminator, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, bytes.data(), sizeWithTerminator, nullptr, nullptr);
    // Building the result from the pointer stops at the terminator and so leaves it out of the
    // file.
    return bytes.c_str();
}

} // namespace

CDeviceModelLogger::CDeviceModelLogger()
{
    LogInfo(L"Device Model Logger created.");
}

CDeviceModelLogger::~CDeviceModelLogger()
{
    LogInfo(L"Device Model Logger terminated.");
}

void CDeviceModelLogger::Log(ModelLogLevel level, const std::wstring& message, const std::wstring& details)
{
    Write(ToLogLevel(level), message, details);
}

std::wstring CDeviceModelLogger::BuildLogFilePath(const std::wstring& fileName, bool inLoggingFolder, bool isXml)
{
    const wchar_t* extension = isXml ? L".xml" : L".txt";
    // The extension is added only if the name does not contain it: for XML, "dump" becomes
    // "dump.xml" and "dump.xml" stays. Without the logging folder the name is returned as it is,
    // so a relative one depends on the current directory.
    const std::wstring name = fileName.find(extension) == std::wstring::npos ? fileName + extension : fileName;
    return inLoggingFolder ? CombinePath(GetModuleDirectory(GetOwnModule()), L"Logging\\" + name) : name;
}

void CDeviceModelLogger::TraceXmlToFile(const xml::Document& document, const std::wstring& fileName,
                                        bool inLoggingFolder)
{
    if (!document) {
        Write(LogLevel::Error, L"Xml String NOT traced to file.", fileName);
        return;
    }
    com::Check(document.Dom().save(com::Variant(BuildLogFilePath(fileName, inLoggingFolder, true))));
    Write(LogLevel::Info, L"Xml String traced to file.", fileName);
}

void CDeviceModelLogger::TraceXmlStringToFile(const std::wstring& xml, const std::wstring& fileName,
                                              bool inLoggingFolder)
{
    TraceXmlToFile(GetXMLLoader().LoadFromString(xml), fileName, inLoggingFolder);
}

void CDeviceModelLogger::TraceXmlNodeToFile(const xml::Node& node, const std::wstring& fileName, bool inLoggingFolder)
{
    TraceXmlToFile(node.OwnerDocument(), fileName, inLoggingFolder);
}

void CDeviceModelLogger::TraceStringToFile(const std::wstring& text, const std::wstring& fileName, bool inLoggingFolder)
{
    std::ofstream file(std::filesystem::path(BuildLogFilePath(fileName, inLoggingFolder, false)));
    // A file that could not be opened leaves the stream in a failed state, so this one test covers
    // opening and writing. Success is not logged here, unlike for XML.
    if (!(file << ToAnsi(text)))
        Write(LogLevel::Error, L"String NOT traced to file.", fileName);
}
