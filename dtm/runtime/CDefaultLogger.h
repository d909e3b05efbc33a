// Writes trace entries to a file, flushed after each one, or to the debugger output.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CLogger.h"

#include <atomic>
#include <cstdio>
#include <memory>

// Gates entries by two atomics that are read without the lock, so rejected calls cost little and
// never wait. The lock covers configuration and the output of each entry, which keeps the file
// pointer from being used by two threads at once.
class CDefaultLogger final : public CLogger {
public:
    bool Write(const std::wstring& text) override;
    bool Log(LogLevel level, const std::wstring& context, const std::wstring& location, const std::wstring& message,
             const std::wstring& details) override;
    bool Configure(const std::wstring& configuration) override;

private:
    void Apply(const std::wstring& configuration);
    void WriteEntry(const std::wstring& text);

    // Null means debugger output; the deleter closes an open file.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> m_file{nullptr, &std::fclose};
    std::atomic<bool> m_configured = false;
    std::atomic<LogLevel> m_maximumLevel = LogLevel::Warning;
    Threading::CCriticalSection m_lock;
};
