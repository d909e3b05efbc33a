// Runs a function object on a thread and in an apartment of its own, without waiting for it.
#pragma once

#include "dtm/runtime/IDecoupledFunctionObject.h"

#include <memory>

class CInvokeDecoupler {
public:
    CInvokeDecoupler() = delete;

    // False for none and when no thread could be started. A failure of the work is traced. The object must own
    // whatever it uses: its creator may be gone by the time it runs.
    static bool Invoke(std::shared_ptr<IDecoupledFunctionObject> work);
};
