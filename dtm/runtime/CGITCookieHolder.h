// Keeps one interface in the global interface table for as long as it lives.
#pragma once

#include "dtm/runtime/CGIT.h"

#include <atomic>

// Any thread may get the interface, also while its owner replaces or revokes it.
class CGITCookieHolder {
public:
    CGITCookieHolder() = default;
    ~CGITCookieHolder() { Revoke(); }

    // Revokes what it held; a null object leaves it empty.
    void Register(IUnknown* object, REFIID interfaceId)
    {
        Revoke();
        if (object)
            m_cookie = GetGIT().RegisterInterface(object, interfaceId);
    }

    template <class Interface>
    void Register(Interface* object)
    {
        Register(object, __uuidof(Interface));
    }

    template <class Interface>
    com::Ptr<Interface> Get() const
    {
        return GetGIT().GetInterface<Interface>(m_cookie);
    }

    DWORD GetCookie() const { return m_cookie; }
    void Revoke() { GetGIT().RevokeInterface(m_cookie.exchange(0)); }

private:
    std::atomic<DWORD> m_cookie = 0;
};
