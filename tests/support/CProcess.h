// Another program that a test runs; it does not outlive the test.
#pragma once

#include "platform/com/Error.h"

namespace test {

class CProcess {
public:
    explicit CProcess(std::wstring commandLine)
    {
        STARTUPINFOW startup{.cb = sizeof startup};
        if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                              &m_process))
            throw com::Error(HRESULT_FROM_WIN32(::GetLastError()));
    }
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;
    ~CProcess()
    {
        ::TerminateProcess(m_process.hProcess, EXIT_FAILURE);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }

    /// Waits for the program's end.
    DWORD ExitCode() const
    {
        DWORD code = 0;
        ::WaitForSingleObject(m_process.hProcess, INFINITE);
        ::GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_process{};
};

} // namespace test
