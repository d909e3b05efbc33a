// A recursive lock for which a thread can wait with a time limit, or while it dispatches messages.
#pragma once

#include "dtm/runtime/CHandle.h"

namespace Threading {

/// A mutex whose owner ended without releasing it counts as obtained.
class CMutex {
public:
    CMutex();

    /// A thread that is a single-threaded apartment pumps its messages while it waits.
    bool Obtain(DWORD milliseconds, bool pumpMessages = false);

    /// For a lock whose owner may be calling into the waiting thread's apartment. These two suit std::unique_lock.
    void lock();
    void unlock();

private:
    CHandle m_handle;
};

} // namespace Threading
