// Holds the HART access lock for a block of code.
#pragma once

#include "dtm/hart/CHartAccessSynchron.h"

class CAutoHARTAccessRelease {
public:
    /// Waits for the lock; ask IsAccessGranted whether it came.
    CAutoHARTAccessRelease(CHartAccessSynchron& access, DWORD milliseconds)
        : m_access(access), m_held(access.ObtainOwnership(milliseconds))
    {
    }
    ~CAutoHARTAccessRelease() { Release(); }
    CAutoHARTAccessRelease(const CAutoHARTAccessRelease&) = delete;
    CAutoHARTAccessRelease& operator=(const CAutoHARTAccessRelease&) = delete;

    bool IsAccessGranted() const { return m_held; }

    void Release()
    {
        if (m_held)
            m_access.ReleaseOwnership();
        m_held = false;
    }

private:
    CHartAccessSynchron& m_access;
    bool m_held;
};
