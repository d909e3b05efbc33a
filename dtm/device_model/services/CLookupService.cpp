#include "dtm/device_model/services/CLookupService.h"

#include <stdexcept>

void CLookupService::Add(ParameterId id, const std::wstring& name)
{
    m_names.try_emplace(id, name);
    m_ids.try_emplace(name, id);
}

std::wstring CLookupService::GetName(ParameterId id) const
{
    const auto found = m_names.find(id);
    return found != m_names.end() ? found->second : L"No name for " + std::to_wstring(id);
}

ParameterId CLookupService::GetId(const std::wstring& name) const
{
    const auto found = m_ids.find(name);
    if (found == m_ids.end())
        throw std::out_of_range("no id for name found");
    return found->second;
}
