#include "gui/shell/CIdentificationLines.h"

#include "gui/framework/ITextResource.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CStringParameterDescriptor.h"
#include "gui/framework/descriptors/IDirectParameterAccess.h"

template <class Descriptor>
const Descriptor* CIdentificationLines::Find(ParameterId id) const
{
    try {
        return dynamic_cast<const Descriptor*>(m_descriptions.Get(Memory::Diagnosis, id));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::wstring CIdentificationLines::Choice(ParameterId id) const
{
    const auto* descriptor = Find<CEnumParameterDescriptor>(id);
    return descriptor ? descriptor->GetSelectedChoice() : L"";
}

std::wstring CIdentificationLines::Field(const wchar_t* labelKey, const std::wstring& value) const
{
    return m_texts.GetText(labelKey) + L" " + value;
}

std::wstring CIdentificationLines::DeviceTag() const
{
    const auto* descriptor = Find<CStringParameterDescriptor>(Param::tag);
    return descriptor ? descriptor->GetValue() : L"";
}

std::wstring CIdentificationLines::TagLine(const std::wstring& dtmName, const std::wstring& tag) const
{
    return dtmName + L"           " + Field(L"DEVTAGID", tag);
}

std::wstring CIdentificationLines::ActuatorLine() const
{
    // The caption of the travel type may itself be a text key.
    const std::wstring travelType = m_texts.Translate(Choice(Param::ACT_Type_LR));
    return m_texts.GetText(L"HEADACTINFO") + L" --> " + Field(L"IDC_STATICSIZE", Choice(Param::ACT_Size)) + L", " +
           Field(L"IDC_STATICMAN", Choice(Param::ACT_Manufact_Id)) + L", " + Field(L"IDC_STATICTRTYPE", travelType) +
           L", " + Field(L"IDC_STATICSPRTYPE", Choice(Param::ACT_Spring_Type)) + L", " +
           Field(L"IDC_STATICFAILPOS", Choice(Param::ValveFailDirection));
}

std::wstring CIdentificationLines::BodyLine() const
{
    return m_texts.GetText(L"HEADBODINFO") + L" --> " + Field(L"IDC_STATICMODEL", Choice(Param::VALVE_Model)) + L", " +
           Field(L"IDC_STATICBODSIZE", Choice(Param::VALVE_Body_Size)) + L",  " +
           Field(L"IDC_STATICBODFLOWDIR", Choice(Param::ValveFlowDirection));
}
