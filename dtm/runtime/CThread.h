// A running thread; letting go of it does not wait for it.
#pragma once

#include "dtm/runtime/CHandle.h"

#include <functional>

namespace Threading {

enum class Apartment { None, SingleThreaded };

class CThread {
public:
    CThread() = default;

    // Runs the routine at once; the result is not valid when no thread could be started. A failure that leaves the
    // routine is traced, and the component stays loaded until the thread has ended.
    static CThread Start(std::function<void()> routine, Apartment apartment = Apartment::SingleThreaded);

    bool IsValid() const { return m_handle.IsValid(); }
    HANDLE GetHandle() const { return m_handle.Get(); }
    DWORD GetId() const { return m_id; }
    // Waits for the end without a time limit. Pump when the thread may be calling into the waiting apartment.
    void Join(bool pumpMessages) const;

private:
    CHandle m_handle;
    DWORD m_id = 0;
};

} // namespace Threading
