// Calls the observers that asked to hear about particular changes of the DTM state.
#pragma once

#include "dtm/base/IStateObserver.h"
#include "dtm/runtime/CAutoLock.h"

#include <cstdint>
#include <map>
#include <optional>

class CStateTracker {
public:
    using Cookie = std::uint32_t;

    // The observer is not owned: it has to outlive its registration.
    Cookie RegisterTransitionObserver(DtmState previous, DtmState current, IStateObserver& observer);
    Cookie RegisterStateObserver(DtmState current, IStateObserver& observer);
    void Unregister(Cookie cookie);
    void UnregisterAll();

    // Calls the matching observers in the order of their registration. One that fails is traced and does not stop the
    // others.
    void Notify(DtmState previous, DtmState current, const std::wstring& argument);

private:
    struct Registration {
        std::optional<DtmState> previous;
        DtmState current;
        IStateObserver* observer;
    };

    Cookie Register(const Registration& registration);

    Threading::CCriticalSection m_lock;
    std::map<Cookie, Registration> m_registrations;
};
