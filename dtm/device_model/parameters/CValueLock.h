// Holds the lock of a memory's value bytes for a scope; a memory outside a registry has none to take.
#pragma once

#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/runtime/CAutoLock.h"

#include <optional>

class CValueLock {
public:
    explicit CValueLock(const IVirtualMemory& memory)
    {
        if (Threading::CCriticalSection* section = memory.GetLock())
            m_lock.emplace(*section);
    }

private:
    std::optional<CAutoLock> m_lock;
};
