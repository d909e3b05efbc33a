/*
 * The thread's lambda shares ownership of the work, keeping it alive until it has run.
 */
#include "dtm/runtime/CInvokeDecoupler.h"

#include "dtm/runtime/CThread.h"
#include "dtm/runtime/CatchRule.h"

bool CInvokeDecoupler::Invoke(std::shared_ptr<IDecoupledFunctionObject> work)
{
    if (!work)
        return false;
    return Threading::CThread::Start([work = std::move(work)] { TraceFailures({}, [&] { work->Invoke(); }); })
        .IsValid();
}
