// The process-wide trace log, and the short form in which the component writes to it.
#pragma once

#include "dtm/runtime/TraceLocation.h"

#include <string>

enum class LogLevel : int { Error = 1, Warning = 2, Info = 3, Trace = 4, LibraryTrace = 5 };

// "LOG_LEVEL_INFO" and its like; any other text means errors only.
LogLevel LogLevelFromText(std::wstring_view text);

// Any thread may log. Nothing is written before the first successful Configure, and no operation throws.
class CLogger {
public:
    virtual ~CLogger() = default;

    virtual bool Write(const std::wstring& text) = 0;
    virtual bool Log(LogLevel level, const std::wstring& context, const std::wstring& location,
                     const std::wstring& message, const std::wstring& details) = 0;
    // <Configuration outFile="..." logLevel="..." truncate="1"/>; without a file, entries go to the debugger.
    virtual bool Configure(const std::wstring& configuration) = 0;
};

CLogger& GetLogger();

// One entry, located at the caller. The context is the DTM's tag where there is one, else empty.
void Trace(LogLevel level, const std::wstring& context, const std::wstring& message = {},
           const std::wstring& details = {}, const Here& where = {});
