// A store of named values that travels inside the data set.
#pragma once

#include "platform/com/Variant.h"

#include <string>

class CStreamWrapper;

class IRepository {
public:
    virtual ~IRepository() = default;

    virtual void Set(const std::wstring& name, const VARIANT& value) = 0;
    // Throws std::runtime_error for a name that was never set.
    virtual com::Variant Get(const std::wstring& name) const = 0;
    virtual bool Contains(const std::wstring& name) const = 0;

    virtual void Save(CStreamWrapper& stream) const = 0;
    virtual void Load(CStreamWrapper& stream) = 0;
    virtual bool IsDirty() const = 0;
    virtual void ClearDirty() = 0;
};
