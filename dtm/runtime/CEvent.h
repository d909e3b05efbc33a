// An unnamed event that starts out not signalled.
#pragma once

#include "dtm/runtime/CHandle.h"

namespace Threading {

enum class EventReset { Automatic, Manual };

class CEvent {
public:
    explicit CEvent(EventReset reset);

    void Set() { SetEvent(m_handle.Get()); }
    void Reset() { ResetEvent(m_handle.Get()); }
    // True when it was signalled in time. Dispatches no messages.
    bool Wait(DWORD milliseconds = INFINITE) const;
    HANDLE Get() const { return m_handle.Get(); }

private:
    CHandle m_handle;
};

} // namespace Threading
