/*
 * Keeps named variants in a map behind one lock and stores them as a count followed by pairs of
 * name and value. Save and Merge walk a copy of the map, so the lock is not held while the stream
 * is written. Load and Merge store through Set, which marks the repository as changed, so they
 * clear that mark last.
 */
#include "dtm/base/CRepository.h"

#include "dtm/base/CStreamWrapper.h"

#include <stdexcept>

void CRepository::Set(const std::wstring& name, const VARIANT& value)
{
    CAutoLock lock(m_lock);
    m_entries.insert_or_assign(name, com::Variant(value));
    m_dirty = true;
}

com::Variant CRepository::Get(const std::wstring& name) const
{
    CAutoLock lock(m_lock);
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        throw std::runtime_error("CRepository: Item not found");
    return found->second;
}

bool CRepository::Contains(const std::wstring& name) const
{
    CAutoLock lock(m_lock);
    return m_entries.contains(name);
}

void CRepository::Save(CStreamWrapper& stream) const
{
    const auto entries = Entries();
    stream.WriteDWORD(static_cast<std::uint32_t>(entries.size()));
    for (const auto& [name, value] : entries) {
        stream.WriteString(name);
        stream.WriteVariant(value);
    }
}

void CRepository::Load(CStreamWrapper& stream)
{
    // A read that throws leaves the entries before it in place.
    for (std::uint32_t remaining = stream.ReadDWORD(); remaining > 0; --remaining) {
        const std::wstring name = stream.ReadString();
        Set(name, stream.ReadVariant());
    }
    m_dirty = false;
}

void CRepository::Merge(const CRepository& loaded)
{
    for (const auto& [name, value] : loaded.Entries())
        Set(name, value);
    m_dirty = false;
}

std::map<std::wstring, com::Variant> CRepository::Entries() const
{
    CAutoLock lock(m_lock);
    return m_entries;
}
