// Owns one kernel handle.
#pragma once

#include <windows.h>

#include <utility>

namespace Threading {

// Passes a handle from owner to owner by leaving null behind, so that it is closed once. Declaring
// the move constructor rules out copying.
class CHandle {
public:
    CHandle() = default;
    explicit CHandle(HANDLE handle) : m_handle(handle) {}
    CHandle(CHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    CHandle& operator=(CHandle other) noexcept
    {
        // The old handle moves into the parameter, whose destructor closes it.
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~CHandle() { Close(); }

    HANDLE Get() const { return m_handle; }
    bool IsValid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    void Close()
    {
        if (IsValid())
            CloseHandle(std::exchange(m_handle, nullptr));
    }

private:
    HANDLE m_handle = nullptr;
};

} // namespace Threading
