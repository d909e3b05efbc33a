#include "dtm/device_model/parameters/CHARTIndexArray.h"

#include <stdexcept>

CHARTIndexArray::CHARTIndexArray(std::wstring name, IVirtualMemory& memory, ParameterId id)
    : CStructuredParameter(std::move(name), memory, id, EParameterType::EHARTIndexArray)
{
}

void CHARTIndexArray::AddElement(std::uint32_t position, ParameterId id, std::wstring firstText,
                                 std::wstring secondText)
{
    AddEntry(position, {id, std::move(firstText), std::move(secondText)});
    const CParameterBase* member = GetParameterAt(position);
    if (member && m_elementSize == 0)
        m_elementSize = member->GetRawSize();
}

const std::uint8_t* CHARTIndexArray::GetValuePointer() const
{
    throw std::runtime_error("Reference Array has no raw value");
}

const std::uint8_t* CHARTIndexArray::GetValuePointerAt(const IIndexParameter& index) const
{
    return RequireMemberAt(index.GetIndex()).GetValuePointer();
}
