#include "dtm/device_model/parameters/CParameterBase.h"

#include "dtm/device_model/parameters/CEnumParameter.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <ctime>

CParameterBase::CParameterBase(std::wstring name, IVirtualMemory& memory, ParameterId id, EParameterType kind)
    : m_name(name), m_memory(memory), m_id(id), m_kind(kind), m_timestamp(std::time(nullptr))
{
}

std::wstring CParameterBase::GetUnitText() const
{
    if (!GetUnit().empty())
        return GetLanguageSupport().GetText(GetUnit());
    if (const auto* units = dynamic_cast<const CEnumParameter*>(m_unitParameter))
        return GetLanguageSupport().GetText(units->GetCurrentPossibleValueText());
    return m_unitParameter ? m_unitParameter->GetValueText() : std::wstring();
}
