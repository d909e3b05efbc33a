/*
 * Asks the DTM's base services for the item named after the parameter, splits the returned string
 * with ReadDeviceAnswer and has the factory build a descriptor from the two parts. Choice goes
 * through Find and reduces the descriptor to its caption. Nothing is cached here, so each call
 * asks again.
 */
#include "gui/pages/common/CDeviceAnswers.h"

#include "common/DeviceAnswerItem.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CParameterDescriptionFactory.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

std::unique_ptr<CParameterDescriptor> CDeviceAnswers::Find(ParameterId id) const
{
    if (!m_access)
        return nullptr;
    try {
        com::Variant answer;
        const auto services = m_access.As<IDTMBaseServices>();
        if (!services || FAILED(services->GetItem(com::Bstr(DeviceAnswerItem(id)), answer.Out())) ||
            answer.vt != VT_BSTR)
            return nullptr;
        const std::wstring text = com::ToString(answer.bstrVal);
        const auto read = ReadDeviceAnswer(text);
        if (!read)
            return nullptr;
        return CParameterDescriptionFactory::Describe(m_access, id, read->first, std::wstring(read->second));
    } catch (const std::exception&) {
        return nullptr; // a description that cannot be read shows nothing, as no answer does
    }
}

std::optional<std::wstring> CDeviceAnswers::Choice(ParameterId id) const
{
    const std::unique_ptr<CParameterDescriptor> answer = Find(id);
    if (!answer)
        return std::nullopt;
    // An answer that is not an enumeration gives an empty string rather than nullopt, which stays
    // reserved for Find returning null.
    const auto* choices = dynamic_cast<const CEnumParameterDescriptor*>(answer.get());
    return choices ? choices->GetSelectedChoice() : std::wstring();
}
