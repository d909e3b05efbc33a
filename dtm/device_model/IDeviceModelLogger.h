// The trace channel of the device model and its services.
#pragma once

#include <string>

/// The level of a device-model entry; any value beyond these counts as Trace.
enum class ModelLogLevel : unsigned { Error = 0, Warning = 1, Info = 2, Trace = 3 };

class IDeviceModelLogger {
public:
    virtual ~IDeviceModelLogger() = default;

    /// Never throws; may be called from any thread.
    virtual void Log(ModelLogLevel level, const std::wstring& message, const std::wstring& details) = 0;

    void LogInfo(const std::wstring& message, const std::wstring& details = {})
    {
        Log(ModelLogLevel::Info, message, details);
    }
    void LogError(const std::wstring& message, const std::wstring& details = {})
    {
        Log(ModelLogLevel::Error, message, details);
    }
};
