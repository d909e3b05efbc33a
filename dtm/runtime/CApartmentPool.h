// Single-threaded apartments that are lent out for work that needs one of its own, and taken back when it is done.
#pragma once

#include "dtm/runtime/CHandle.h"

#include <functional>

namespace Threading {

/// Some COM runtimes keep a listening endpoint for every apartment that has ever offered an interface, and stop
/// serving calls into any apartment of the process once there are a few dozen. A component that opened an apartment
/// for each connection would then hang its frame after that many connections. The apartments here never end, so a
/// process has only as many as ever worked at the same time.
class CApartmentPool {
public:
    /// Runs the routine on an idle apartment thread, or on a new one, and returns a handle to that thread, which is
    /// signalled only when the thread is gone (at process exit); invalid when no thread could be started. A failure
    /// that leaves the routine is traced. Between routines the thread goes on serving calls into its apartment.
    static CHandle Run(std::function<void()> routine);
};

} // namespace Threading
