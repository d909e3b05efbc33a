// Another program that a test runs; it does not outlive the test.
#pragma once

#include "platform/com/Error.h"

#include <cstdio>

namespace test {

class CProcess {
public:
    explicit CProcess(const std::wstring& commandLine)
    {
        DWORD failure = Start(commandLine);
        // Under heavy load Wine now and then gives up on a new process before it has run; the next try starts it.
        if (failure == ERROR_INTERNAL_ERROR) {
            std::fprintf(stderr, "Starting %ls failed with an internal error (0x8007054F); trying once more.\n",
                         commandLine.c_str());
            failure = Start(commandLine);
        }
        if (failure != ERROR_SUCCESS)
            throw com::Error(HRESULT_FROM_WIN32(failure));
    }
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;
    ~CProcess()
    {
        ::TerminateProcess(m_process.hProcess, EXIT_FAILURE);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }

    bool HasEnded() const { return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0; }

    /// Waits for the program's end.
    DWORD ExitCode() const
    {
        DWORD code = 0;
        ::WaitForSingleObject(m_process.hProcess, INFINITE);
        ::GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    /// The error of the attempt, or ERROR_SUCCESS. The command line is copied: the call may write into it.
    DWORD Start(std::wstring commandLine)
    {
        STARTUPINFOW startup{.cb = sizeof startup};
        return ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                &m_process)
                   ? ERROR_SUCCESS
                   : ::GetLastError();
    }

    PROCESS_INFORMATION m_process{};
};

} // namespace test
