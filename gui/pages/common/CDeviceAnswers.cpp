#include "gui/pages/common/CDeviceAnswers.h"

#include "common/MemoryId.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CParameterDescriptionFactory.h"

std::unique_ptr<CParameterDescriptor> CDeviceAnswers::Find(ParameterId id) const
{
    if (!m_access)
        return nullptr;
    try {
        return CParameterDescriptionFactory::Describe(m_access, Memory::DeviceAnswers, id);
    } catch (const std::exception&) {
        return nullptr; // a description that cannot be read shows nothing, as no answer does
    }
}

std::optional<std::wstring> CDeviceAnswers::Choice(ParameterId id) const
{
    const std::unique_ptr<CParameterDescriptor> answer = Find(id);
    if (!answer)
        return std::nullopt;
    const auto* choices = dynamic_cast<const CEnumParameterDescriptor*>(answer.get());
    return choices ? choices->GetSelectedChoice() : std::wstring();
}
