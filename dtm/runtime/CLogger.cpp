#include "dtm/runtime/CLogger.h"

#include "dtm/runtime/CDefaultLogger.h"

LogLevel LogLevelFromText(std::wstring_view text)
{
    constexpr std::pair<std::wstring_view, LogLevel> kLevels[] = {
        {L"LOG_LEVEL_LIBRARY_TRACE", LogLevel::LibraryTrace},
        {L"LOG_LEVEL_TRACE", LogLevel::Trace},
        {L"LOG_LEVEL_INFO", LogLevel::Info},
        {L"LOG_LEVEL_WARNING", LogLevel::Warning},
    };
    for (const auto& [name, level] : kLevels) {
        if (name == text)
            return level;
    }
    return LogLevel::Error;
}

CLogger& GetLogger()
{
    static CDefaultLogger logger;
    return logger;
}

void Trace(LogLevel level, const std::wstring& context, const std::wstring& message, const std::wstring& details,
           const Here& where)
{
    GetLogger().Log(level, context, where, message, details);
}
