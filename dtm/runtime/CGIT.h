// The global interface table, through which an interface reaches threads other than the one that received it.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "platform/com/Ptr.h"

#include <oaidl.h>
#include <objidl.h>

#include <cstring>
#include <map>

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

    // Lets go of the table and the type libraries before the component is unloaded; the next use fetches them again.
    void ReleaseTable();

private:
    com::Ptr<IGlobalInterfaceTable> Table();
    bool Fetch(DWORD cookie, REFIID interfaceId, void** object);
    void HoldTypeLibrary(REFIID interfaceId);

    Threading::CCriticalSection m_lock;
    com::Ptr<IGlobalInterfaceTable> m_table;
    /// The proxies of an interface that the type library marshaller builds come and go with each fetch. Some
    /// marshallers free a library whose last proxy goes while another thread is taking it up again, so every library
    /// that describes a registered interface stays loaded here. Keyed by the interface; null for one without a library.
    struct IidLess {
        bool operator()(const IID& left, const IID& right) const { return std::memcmp(&left, &right, sizeof(IID)) < 0; }
    };
    std::map<IID, com::Ptr<ITypeLib>, IidLess> m_libraries;
};

CGIT& GetGIT();
