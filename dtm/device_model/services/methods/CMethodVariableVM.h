// The memory of the local variables of one run of a method.
#pragma once

#include "dtm/device_model/parameters/CVirtualMemory.h"
#include "dtm/device_model/services/methods/ILocalVariableAccess.h"

#include <map>
#include <optional>

class CMethodVariableVM : public CVirtualMemory, public ILocalVariableAccess {
public:
    CMethodVariableVM(CBinaryBuffer& buffer, ICommonServices& common);
    ~CMethodVariableVM() override;

    /// A variable whose name is taken is not added.
    void AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;

    CParameterBase* GetLocalVariable(const std::wstring& name) override;
    CPrimitiveParameter* GetLocalPrimitive(const std::wstring& name) override;
    CPrimitiveParameter* GetCheckedLocalPrimitive(const std::wstring& name) override;

private:
    std::optional<ParameterId> FindId(const std::wstring& name) const;

    ICommonServices& m_common;
    std::map<std::wstring, ParameterId> m_ids;
    std::vector<std::unique_ptr<CParameterBase>> m_refused; ///< whoever created them goes on to set them up
};
