// A re-entrant lock that can only be entered through CAutoLock.
#pragma once

#include <windows.h>

class CAutoLock;

namespace Threading {

class CCriticalSection {
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

private:
    friend class ::CAutoLock;
    mutable CRITICAL_SECTION m_section;
};

} // namespace Threading
