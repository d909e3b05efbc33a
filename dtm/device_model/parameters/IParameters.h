// The registry of parameter memories; used as a memory, it stands for the selected one.
#pragma once

#include "common/MemoryId.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

// Operations that name a memory which is not registered throw std::invalid_argument.
class IParameters : public IVirtualMemory {
public:
    // The memory is borrowed. False when the set is taken.
    virtual bool AddMemory(IVirtualMemory& memory, MemoryId set) = 0;
    virtual IVirtualMemory& GetMemory(MemoryId set) const = 0;

    virtual void SelectMemory(MemoryId set) = 0;
    virtual void SelectMemoryByName(const IVirtualMemory& memory) = 0;
    virtual IVirtualMemory* GetSelectedMemory() const = 0;
    virtual MemoryId GetSelectedSetId() const = 0;

    virtual bool IsMemoryEqualToBeforeImage(MemoryId set) const = 0;
    virtual bool IsAnyMemoryEqualToBeforeImage() const = 0;
    bool IsModified(MemoryId set) const { return GetMemory(set).GetBufferAdministration().IsModified(); }
};
