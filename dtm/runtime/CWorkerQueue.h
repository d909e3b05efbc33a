// A queue that owns its items and runs them one by one, in order, on a thread with a COM apartment of its own.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Threading {

template <class Item>
class CWorkerQueue {
public:
    // Runs without any lock of the queue, so it may push further items. A failure that leaves it is traced.
    using Handler = std::function<void(Item&)>;

    explicit CWorkerQueue(Apartment apartment = Apartment::SingleThreaded) : m_apartment(apartment) {}

    // An owner stops its queue while it is still whole; this is for one that failed half-way.
    ~CWorkerQueue()
    {
        RemoveIf([](const Item&) { return true; });
        Stop(true);
    }

    // Does nothing while a thread exists.
    void Start(Handler handler)
    {
        CAutoLock lock(m_lock);
        if (m_thread)
            return;
        auto thread = std::make_shared<CThread>();
        *thread = CThread::Start([this, handler = std::move(handler)] { Work(handler); }, m_apartment);
        if (!thread->IsValid())
            throw std::runtime_error("CWorkerQueue: Thread creation failed!");
        m_thread = std::move(thread);
        m_running = true;
        m_pauseRequested = m_paused = false;
    }

    // Refuses new items, lets the worker run all that are queued and waits for its end.
    void Stop(bool pumpMessages)
    {
        CAutoLock lock(m_lock);
        // Shared, because a pumped message may stop the queue a second time.
        const std::shared_ptr<CThread> thread = m_thread;
        if (!thread)
            return;
        m_running = false;
        Resume();
        lock.Unlock();

        thread->Join(pumpMessages);
        CAutoLock ended(m_lock);
        if (m_thread == thread)
            m_thread.reset();
    }

    bool IsStarted() const
    {
        CAutoLock lock(m_lock);
        return m_thread != nullptr;
    }

    // False when the queue is not running; the item then stays with the caller.
    bool Push(std::unique_ptr<Item>&& item) { return Insert(item, false); }
    bool PushFront(std::unique_ptr<Item>&& item) { return Insert(item, true); }

    template <class Predicate>
    std::size_t RemoveIf(Predicate matches)
    {
        CAutoLock lock(m_lock);
        return m_items.remove_if([&](const std::unique_ptr<Item>& item) { return matches(std::as_const(*item)); });
    }

    // Copies of the items that wait; the item that is being run no longer counts.
    std::vector<Item> Waiting() const
    {
        CAutoLock lock(m_lock);
        std::vector<Item> waiting;
        for (const std::unique_ptr<Item>& item : m_items)
            waiting.push_back(*item);
        return waiting;
    }

    // The item that is being run is not among them.
    template <class Predicate>
    bool AnyOf(Predicate matches) const
    {
        CAutoLock lock(m_lock);
        return std::ranges::any_of(m_items,
                                   [&](const std::unique_ptr<Item>& item) { return matches(std::as_const(*item)); });
    }

    // The item that is being run no longer counts.
    std::size_t GetCount() const
    {
        CAutoLock lock(m_lock);
        return m_items.size();
    }

    // Asks the worker to park before its next item, until Resume or Stop.
    void Pause()
    {
        CAutoLock lock(m_lock);
        m_pauseRequested = m_running;
        m_wake.Set();
    }

    void Resume()
    {
        CAutoLock lock(m_lock);
        m_pauseRequested = m_paused = false;
        m_wake.Set();
    }

    bool IsPaused() const
    {
        CAutoLock lock(m_lock);
        return m_paused;
    }

private:
    bool Insert(std::unique_ptr<Item>& item, bool atFront)
    {
        CAutoLock lock(m_lock);
        if (!m_running || !item)
            return false;
        m_items.insert(atFront ? m_items.begin() : m_items.end(), std::move(item));
        m_wake.Set();
        return true;
    }

    void Work(const Handler& handler)
    {
        while (const std::unique_ptr<Item> item = Dequeue())
            TraceFailures({}, [&] { handler(*item); });
    }

    // Waits for the next item; none once the queue is stopped and empty.
    std::unique_ptr<Item> Dequeue()
    {
        for (;; m_wake.Wait()) {
            CAutoLock lock(m_lock);
            m_paused = m_pauseRequested;
            if (!m_paused && !m_items.empty()) {
                std::unique_ptr<Item> item = std::move(m_items.front());
                m_items.pop_front();
                return item;
            }
            if (!m_running)
                return nullptr;
        }
    }

    const Apartment m_apartment;
    CCriticalSection m_lock;
    CEvent m_wake{EventReset::Automatic};
    std::list<std::unique_ptr<Item>> m_items;
    std::shared_ptr<CThread> m_thread;
    bool m_running = false;
    bool m_pauseRequested = false;
    bool m_paused = false;
};

} // namespace Threading
