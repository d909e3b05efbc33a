#include "dtm/device_model/services/methods/CMethodVariableVM.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CParameterBase.h"

CMethodVariableVM::CMethodVariableVM(CBinaryBuffer& buffer, ICommonServices& common)
    : CVirtualMemory(buffer, common, L"MethodLocalVariables", false), m_common(common)
{
}

CMethodVariableVM::~CMethodVariableVM() = default;

void CMethodVariableVM::AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id)
{
    if (!parameter)
        return;
    if (m_ids.try_emplace(parameter->GetName(), id).second)
        CVirtualMemory::AddParameter(std::move(parameter), id);
    else
        m_refused.push_back(std::move(parameter));
}

CParameterBase* CMethodVariableVM::GetLocalVariable(const std::wstring& name)
{
    const auto id = FindId(name);
    return id ? GetParameter(*id) : nullptr;
}

CPrimitiveParameter* CMethodVariableVM::GetLocalPrimitive(const std::wstring& name)
{
    const auto id = FindId(name);
    return id ? &GetPrimitiveParameter(*id) : nullptr;
}

CPrimitiveParameter* CMethodVariableVM::GetCheckedLocalPrimitive(const std::wstring& name)
{
    const auto id = FindId(name);
    return id ? &GetCheckedPrimitive(*id) : nullptr;
}

std::optional<ParameterId> CMethodVariableVM::FindId(const std::wstring& name) const
{
    if (const auto found = m_ids.find(name); found != m_ids.end())
        return found->second;
    m_common.GetDeviceModelLogger().LogError(L"Access violation!", L"Local variable " + name + L" does not exist");
    return std::nullopt;
}
