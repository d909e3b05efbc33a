#include "dtm/runtime/CApartmentPool.h"

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <memory>
#include <vector>

namespace Threading {
namespace {

/// One apartment thread, and the routine that it is to run next.
struct Worker {
    CEvent wake{EventReset::Automatic};
    std::function<void()> routine;
    CThread thread;
};

class CPool {
public:
    CHandle Run(std::function<void()> routine)
    {
        // Held throughout, so that a new worker's thread is recorded before the worker can be lent again.
        CAutoLock lock(m_lock);
        if (!m_idle.empty()) {
            const std::shared_ptr<Worker> worker = std::move(m_idle.back());
            m_idle.pop_back();
            worker->routine = std::move(routine);
            worker->wake.Set();
            return Duplicate(worker->thread.GetHandle());
        }
        const auto worker = std::make_shared<Worker>();
        worker->routine = std::move(routine);
        worker->thread = CThread::Start([this, worker] { Serve(worker); });
        return Duplicate(worker->thread.GetHandle());
    }

private:
    static CHandle Duplicate(HANDLE thread)
    {
        HANDLE copy = nullptr;
        if (!thread || !DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &copy, SYNCHRONIZE, FALSE, 0))
            return {};
        return CHandle(copy);
    }

    [[noreturn]] void Serve(const std::shared_ptr<Worker>& worker)
    {
        for (;;) {
            TraceFailures({}, worker->routine);
            // What the routine captured may hold interfaces of this apartment.
            worker->routine = nullptr;
            {
                CAutoLock lock(m_lock);
                m_idle.push_back(worker);
            }
            WaitOneWithMessagePump(worker->wake.Get(), INFINITE);
        }
    }

    CCriticalSection m_lock;
    std::vector<std::shared_ptr<Worker>> m_idle;
};

CPool& Pool()
{
    // Its threads run until the process ends, and hold the component until then.
    static CPool pool;
    return pool;
}

} // namespace

CHandle CApartmentPool::Run(std::function<void()> routine)
{
    return Pool().Run(std::move(routine));
}

} // namespace Threading
