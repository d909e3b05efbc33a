// A queue that owns its items and runs them one by one, in order, on a thread with a COM apartment of its own; an item
// may wait in it for its time, or parked for its owner's word, and lets those behind it run meanwhile, unless they
// share a value with it.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Threading {

template <class Item>
class CWorkerQueue {
public:
    // Runs without any lock of the queue, so it may push further items. A failure that leaves it is traced.
    using Handler = std::function<void(Item&)>;
    using Clock = std::chrono::steady_clock;
    // What time it is for the items' times; a test passes one that it moves on itself, and then calls Wake.
    using TimeSource = std::function<Clock::time_point()>;
    // Whether an item must not take effect before one that was queued ahead of it and waits (answered under the
    // queue's lock, so it must call nothing). None: every item may pass what waits.
    using Shares = std::function<bool(const Item& later, const Item& waiting)>;

    explicit CWorkerQueue(Apartment apartment = Apartment::SingleThreaded, TimeSource now = Clock::now,
                          Shares shares = {})
        : m_apartment(apartment), m_now(std::move(now)), m_shares(std::move(shares))
    {
    }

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

    // Refuses new items, lets the worker run all that are queued but the parked ones and waits for its end.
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
    bool Push(std::unique_ptr<Item>&& item) { return Insert(item, false, {}); }
    bool PushFront(std::unique_ptr<Item>&& item) { return Insert(item, true, {}); }
    // At the head, unless an item that waits, also for its time, stops it (`stops` answers for each of them under the
    // queue's lock, so it must call nothing): then right behind the last of those.
    template <class Predicate>
    bool PushAhead(std::unique_ptr<Item>&& item, Predicate stops)
    {
        CAutoLock lock(m_lock);
        const auto last = std::ranges::find_if(m_items.rbegin(), m_items.rend(),
                                               [&](const Entry& entry) { return stops(std::as_const(*entry.item)); });
        return InsertLocked(item, last.base(), {});
    }
    // At the tail, to be run no sooner than at `due`; what is due behind it runs meanwhile, unless it shares a value
    // with it: then this one runs at once, in its place, and that one after it. A queue that is being stopped waits for
    // no item's time.
    bool PushDue(std::unique_ptr<Item>&& item, Clock::time_point due) { return Insert(item, false, due); }
    // At the tail like PushDue, unless an item that matches (`waiting` answers under the queue's lock, so it must call
    // nothing) waits already, parked or for its time; the item that is being run does not count. Whether it was pushed.
    template <class Predicate>
    bool PushDueUnless(std::unique_ptr<Item>&& item, Clock::time_point due, Predicate waiting)
    {
        CAutoLock lock(m_lock);
        if (std::ranges::any_of(m_items, [&](const Entry& entry) { return waiting(std::as_const(*entry.item)); }))
            return false;
        return InsertLocked(item, m_items.end(), due);
    }
    // In the place of the first waiting item that matches (`matches` answers under the queue's lock, so it must call
    // nothing), which it replaces, to run at once; at the tail where none matches.
    template <class Predicate>
    bool PushInPlaceOf(std::unique_ptr<Item>&& item, Predicate matches)
    {
        CAutoLock lock(m_lock);
        const auto replaced = std::ranges::find_if(
            m_items, [&](const Entry& entry) { return !entry.parked && matches(std::as_const(*entry.item)); });
        if (replaced == m_items.end() || !m_running || !item)
            return InsertLocked(item, m_items.end(), {});
        replaced->item = std::move(item);
        replaced->due = {};
        m_wake.Set();
        return true;
    }
    // For the handler: the item that it runs goes again no sooner than at `due`, in the place that it was run from.
    // That is the head: whatever waited before it then shares none of its values, since that would have run first.
    bool PushAgain(std::unique_ptr<Item>&& item, Clock::time_point due) { return Insert(item, true, due); }

    // Puts an item that has been run back, to wait in its place for its owner's word (Unpark): behind the items that
    // are parked already, which were before it, and at the head where none is. A parked item is not run, not even by
    // Stop, after which it waits for the next Start; it does not count in GetCount, and what follows it runs meanwhile.
    // Takes it also while the queue is being stopped.
    void Park(std::unique_ptr<Item>&& item)
    {
        if (!item)
            return;
        CAutoLock lock(m_lock);
        const auto last = std::ranges::find_if(m_items.rbegin(), m_items.rend(), &Entry::parked);
        m_items.insert(last.base(), Entry{std::move(item), {}, true});
    }
    // Every parked item is run in its place. The worker is woken only when there was one: it runs behind every
    // request, and a wake for nothing costs it a turn of its wait.
    void Unpark()
    {
        CAutoLock lock(m_lock);
        bool any = false;
        for (Entry& entry : m_items)
            any = std::exchange(entry.parked, false) || any;
        if (any)
            m_wake.Set();
    }
    // Whether a parked item matches (`matches` answers under the queue's lock, so it must call nothing).
    template <class Predicate>
    bool AnyParked(Predicate matches) const
    {
        CAutoLock lock(m_lock);
        return std::ranges::any_of(
            m_items, [&](const Entry& entry) { return entry.parked && matches(std::as_const(*entry.item)); });
    }
    std::size_t ParkedCount() const
    {
        return ParkedCount([](const Item&) { return true; });
    }
    // How many parked items match (`matches` answers under the queue's lock, so it must call nothing).
    template <class Predicate>
    std::size_t ParkedCount(Predicate matches) const
    {
        CAutoLock lock(m_lock);
        return static_cast<std::size_t>(std::ranges::count_if(
            m_items, [&](const Entry& entry) { return entry.parked && matches(std::as_const(*entry.item)); }));
    }
    // Takes the parked items out, in order.
    std::vector<Item> TakeParked()
    {
        CAutoLock lock(m_lock);
        std::vector<Item> taken;
        m_items.remove_if([&](Entry& entry) {
            if (!entry.parked)
                return false;
            taken.push_back(std::move(*entry.item));
            return true;
        });
        return taken;
    }

    // Every item that waits for its time may run now, in its place.
    void Hurry()
    {
        CAutoLock lock(m_lock);
        for (Entry& entry : m_items)
            entry.due = {};
        m_wake.Set();
    }

    Clock::time_point Now() const { return m_now(); }
    // Has the worker look again at what is due, for a time source that does not move with the clock.
    void Wake() { m_wake.Set(); }

    template <class Predicate>
    std::size_t RemoveIf(Predicate matches)
    {
        CAutoLock lock(m_lock);
        return m_items.remove_if([&](const Entry& entry) { return matches(std::as_const(*entry.item)); });
    }

    // Copies of the items that wait, also for their time; the item that is being run no longer counts.
    std::vector<Item> Waiting() const
    {
        CAutoLock lock(m_lock);
        std::vector<Item> waiting;
        for (const Entry& entry : m_items)
            waiting.push_back(*entry.item);
        return waiting;
    }

    // Whether an item that matches waits or is being run: an item counts from its push until the handler is done with
    // it, with no moment between its leaving the queue and its run.
    template <class Predicate>
    bool AnyHeld(Predicate matches) const
    {
        CAutoLock lock(m_lock);
        return (m_current && matches(std::as_const(*m_current))) ||
               std::ranges::any_of(m_items, [&](const Entry& entry) { return matches(std::as_const(*entry.item)); });
    }

    // Whether the calling thread is inside its answer to a COM call that the worker made, so that the worker waits for
    // it to return: COM carries the calling thread's logical thread into the apartment that answers the call.
    bool IsAnsweringTheWorker() const
    {
        GUID current{};
        if (FAILED(::CoGetCurrentLogicalThreadId(&current)))
            return false;
        CAutoLock lock(m_lock);
        return m_thread && m_workerLogicalThread == current;
    }

    // The item that is being run no longer counts, nor does a parked one.
    std::size_t GetCount() const
    {
        CAutoLock lock(m_lock);
        return static_cast<std::size_t>(std::ranges::count_if(m_items, std::not_fn(&Entry::parked)));
    }

    // Whether nothing is being run and nothing waits to be run but what is parked.
    bool IsIdle() const
    {
        CAutoLock lock(m_lock);
        return !m_current && std::ranges::all_of(m_items, &Entry::parked);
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
    struct Entry {
        std::unique_ptr<Item> item;
        Clock::time_point due; ///< the clock's epoch for an item that may run at once
        bool parked = false;   ///< waits for Unpark, whatever its time
    };

    bool Insert(std::unique_ptr<Item>& item, bool atFront, Clock::time_point due)
    {
        CAutoLock lock(m_lock);
        return InsertLocked(item, atFront ? m_items.begin() : m_items.end(), due);
    }

    bool InsertLocked(std::unique_ptr<Item>& item, typename std::list<Entry>::iterator before, Clock::time_point due)
    {
        if (!m_running || !item)
            return false;
        m_items.insert(before, Entry{std::move(item), due});
        m_wake.Set();
        return true;
    }

    void Work(const Handler& handler)
    {
        GUID logicalThread{};
        if (SUCCEEDED(::CoGetCurrentLogicalThreadId(&logicalThread))) {
            CAutoLock lock(m_lock);
            m_workerLogicalThread = logicalThread;
        }
        while (const std::unique_ptr<Item> item = Dequeue()) {
            TraceFailures({}, [&] { handler(*item); });
            CAutoLock lock(m_lock);
            m_current = nullptr;
        }
    }

    // Waits for the first item that is due; none once the queue is stopped and empty. The worker of a single-threaded
    // apartment lets calls into it meanwhile.
    //
    // The one order: an item that waits for its time keeps its place for whatever shares a value with it. The first
    // item that is due and shares a value with one before it that waits for its time cuts that one's pause short,
    // which then runs first, once nothing before it holds it up in turn. What is parked its owner looks after, as the
    // item behind it comes to its turn.
    std::unique_ptr<Item> Dequeue()
    {
        for (;;) {
            DWORD patience = INFINITE;
            {
                CAutoLock lock(m_lock);
                m_paused = m_pauseRequested;
                const bool anyToRun = !std::ranges::all_of(m_items, &Entry::parked);
                if (!m_running && !anyToRun)
                    return nullptr;
                if (!m_paused) {
                    const Clock::time_point now = anyToRun ? m_now() : Clock::time_point{};
                    auto due = std::ranges::find_if(
                        m_items, [&](const Entry& entry) { return !entry.parked && (!m_running || entry.due <= now); });
                    if (due != m_items.end())
                        due = FirstOfItsTurn(due);
                    if (due != m_items.end()) {
                        std::unique_ptr<Item> item = std::move(due->item);
                        m_items.erase(due);
                        m_current = item.get();
                        return item;
                    }
                    if (anyToRun)
                        patience = Patience(now);
                }
            }
            if (m_apartment == Apartment::SingleThreaded)
                WaitOneWithMessagePump(m_wake.Get(), patience);
            else
                m_wake.Wait(patience);
        }
    }

    // Of the first item that is due, the one that is to run now: the earliest item before it that waits for its time
    // and that it shares a value with, its pause cut short, and so on for that one; else the item itself. Everything
    // before the first item that is due waits, parked or for its time.
    typename std::list<Entry>::iterator FirstOfItsTurn(typename std::list<Entry>::iterator due)
    {
        if (!m_shares)
            return due;
        for (;;) {
            const auto held = std::find_if(m_items.begin(), due, [&](const Entry& waiting) {
                return !waiting.parked && m_shares(std::as_const(*due->item), std::as_const(*waiting.item));
            });
            if (held == due)
                return due;
            held->due = {};
            due = held;
        }
    }

    // How long the worker may sleep until the first of the waiting items is due; one at least is not parked.
    DWORD Patience(Clock::time_point now) const
    {
        Clock::time_point first = Clock::time_point::max();
        for (const Entry& entry : m_items) {
            if (!entry.parked)
                first = std::min(first, entry.due);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - now).count();
        return static_cast<DWORD>(std::clamp<decltype(left)>(left, 1, INFINITE - 1));
    }

    const Apartment m_apartment;
    const TimeSource m_now;
    const Shares m_shares;
    CCriticalSection m_lock;
    CEvent m_wake{EventReset::Automatic};
    std::list<Entry> m_items;
    // The item that the worker runs, which it owns; null between two.
    const Item* m_current = nullptr;
    std::shared_ptr<CThread> m_thread;
    // The worker's own, as COM names it in the calls that it makes; none before the worker has started.
    GUID m_workerLogicalThread{};
    bool m_running = false;
    bool m_pauseRequested = false;
    bool m_paused = false;
};

} // namespace Threading
