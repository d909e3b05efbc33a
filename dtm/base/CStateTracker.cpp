/*
 * Keeps observers in a map keyed by cookie and calls those whose registration fits a change of
 * state. Notify collects them under the lock and calls them after releasing it, so what an
 * observer registers during its call counts only from the next change.
 */
#include "dtm/base/CStateTracker.h"

#include "dtm/runtime/CIdGenerator.h"
#include "dtm/runtime/CatchRule.h"

#include <vector>

CStateTracker::Cookie CStateTracker::RegisterTransitionObserver(DtmState previous, DtmState current,
                                                                IStateObserver& observer)
{
    return Register({previous, current, &observer});
}

CStateTracker::Cookie CStateTracker::RegisterStateObserver(DtmState current, IStateObserver& observer)
{
    return Register({std::nullopt, current, &observer});
}

CStateTracker::Cookie CStateTracker::Register(const Registration& registration)
{
    const Cookie cookie = CIdGenerator().GetId();
    CAutoLock lock(m_lock);
    m_registrations.emplace(cookie, registration);
    return cookie;
}

void CStateTracker::Unregister(Cookie cookie)
{
    CAutoLock lock(m_lock);
    m_registrations.erase(cookie);
}

void CStateTracker::UnregisterAll()
{
    CAutoLock lock(m_lock);
    m_registrations.clear();
}

void CStateTracker::Notify(DtmState previous, DtmState current, const std::wstring& argument)
{
    std::vector<IStateObserver*> observers;
    CAutoLock lock(m_lock);
    for (const auto& [cookie, registration] : m_registrations) {
        // A registration without a previous state takes the one being left, so that half of the
        // test holds for any change; one with a previous state needs both to match.
        if (registration.current == current && registration.previous.value_or(previous) == previous)
            observers.push_back(registration.observer);
    }
    // Observers call the frame, whose thread may be waiting to change the state itself.
    lock.Unlock();

    for (IStateObserver* observer : observers)
        TraceFailures({}, [&] { observer->OnStateChanged(previous, current, argument); });
}
