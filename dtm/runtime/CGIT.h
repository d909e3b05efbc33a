// The global interface table, through which an interface reaches threads other than the one that received it.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "platform/com/Ptr.h"

#include <objidl.h>

// Any thread with COM initialised may use it. The cookie 0 means "none".
class CGIT {
public:
    ~CGIT();

    // Raises ErrorCode::GitRegistrationFailed. The owner of the cookie revokes it; see CGITCookieHolder.
    DWORD RegisterInterface(IUnknown* object, REFIID interfaceId);
    void RevokeInterface(DWORD cookie);

    // Usable on the calling thread only; null when the table cannot supply it.
    template <class Interface>
    com::Ptr<Interface> GetInterface(DWORD cookie)
    {
        com::Ptr<Interface> object;
        return Fetch(cookie, __uuidof(Interface), object.OutVoid()) ? object : nullptr;
    }

    // Lets go of the table before the component is unloaded; the next use fetches it again.
    void ReleaseTable();

private:
    com::Ptr<IGlobalInterfaceTable> Table();
    bool Fetch(DWORD cookie, REFIID interfaceId, void** object);

    Threading::CCriticalSection m_lock;
    com::Ptr<IGlobalInterfaceTable> m_table;
};

CGIT& GetGIT();
