/*
 * Keeps identifiers and names in one list and searches it linearly in both directions. An unknown
 * identifier gives a substitute text such as "No name for 17", but an unknown name throws, as no
 * identifier could stand for it.
 */
#include "dtm/device_model/services/CLookupService.h"

#include <stdexcept>

void CLookupService::Add(ParameterId id, const std::wstring& name)
{
    m_entries.push_back({id, CSharedText(name)});
}

std::wstring CLookupService::GetName(ParameterId id) const
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found != m_entries.end() ? found->name.Get() : L"No name for " + std::to_wstring(id);
}

ParameterId CLookupService::GetId(const std::wstring& name) const
{
    const auto found = std::ranges::find(
        m_entries, name, [](const Entry& entry) -> auto& { return entry.name.Get(); });
    if (found == m_entries.end())
        throw std::out_of_range("no id for name found");
    return found->id;
}
