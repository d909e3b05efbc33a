// The library interfaces of a HART device model, which add the DTM's HART access.
#pragma once

#include "dtm/device_model/CBaseLibraryInterfaces.h"

class CHartAccessSynchron;

class CHartBaseLibraryInterfaces : public CBaseLibraryInterfaces {
public:
    CHartBaseLibraryInterfaces(CHartAccessSynchron* hartAccess, Parts parts)
        : CBaseLibraryInterfaces(std::move(parts)), m_hartAccess(hartAccess)
    {
    }

    CHartAccessSynchron* GetHartAccessSynchron() const { return m_hartAccess; }

private:
    CHartAccessSynchron* m_hartAccess;
};
