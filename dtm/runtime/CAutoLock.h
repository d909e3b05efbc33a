// Holds a critical section until the end of the scope.
#pragma once

#include "dtm/runtime/CCriticalSection.h"

#include <utility>

// Enters the section on construction and leaves it once, at Unlock or at destruction. The section
// must outlive this object.
class CAutoLock {
public:
    [[nodiscard]] explicit CAutoLock(const Threading::CCriticalSection& lock) : m_section(&lock.m_section)
    {
        EnterCriticalSection(m_section);
    }
    ~CAutoLock() { Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

    void Unlock()
    {
        // Clearing the pointer makes a second Unlock, or the destructor after one, do nothing.
        if (m_section)
            LeaveCriticalSection(std::exchange(m_section, nullptr));
    }

private:
    CRITICAL_SECTION* m_section;
};
