// The named values of a data set, kept and stored in the order of their names.
#pragma once

#include "dtm/base/IRepository.h"
#include "dtm/runtime/CAutoLock.h"

#include <atomic>
#include <map>

class CRepository : public IRepository {
public:
    void Set(const std::wstring& name, const VARIANT& value) override;
    com::Variant Get(const std::wstring& name) const override;
    bool Contains(const std::wstring& name) const override;

    void Save(CStreamWrapper& stream) const override;
    // Entries that the stream does not hold stay.
    void Load(CStreamWrapper& stream) override;
    bool IsDirty() const override { return m_dirty; }
    void ClearDirty() override { m_dirty = false; }

    // Takes over the entries of a repository that was loaded on its own; like Load, this leaves the repository clean.
    void Merge(const CRepository& loaded);

private:
    std::map<std::wstring, com::Variant> Entries() const;

    Threading::CCriticalSection m_lock;
    std::map<std::wstring, com::Variant> m_entries;
    std::atomic<bool> m_dirty = true;
};
