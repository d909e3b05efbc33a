#include "dtm/device_model/services/methods/CMethodStore.h"

#include "dtm/device_model/ICommonServices.h"

namespace {

constexpr wchar_t kAccessViolation[] = L"Access violation!";

} // namespace

void CMethodStore::Add(MethodId id, std::unique_ptr<IMethod> method)
{
    if (m_methods.contains(id)) {
        m_common.GetDeviceModelLogger().LogError(kAccessViolation, L"There is already a method with id " +
                                                                       std::to_wstring(id) +
                                                                       L" ! The old one was overwritten.");
    }
    m_methods[id] = m_owned.emplace_back(std::move(method)).get();
}

IMethod* CMethodStore::Find(MethodId id) const
{
    if (const auto found = m_methods.find(id); found != m_methods.end())
        return found->second;
    m_common.GetDeviceModelLogger().LogError(kAccessViolation,
                                             L"Method with id " + std::to_wstring(id) + L" does not exist");
    return nullptr;
}
