/*
 * Builds the header's text from the device's answers: a tag line, an actuator line and a body
 * line. Two constant tables set which parameters the last two show and in what order. FieldOf
 * searches the same tables, so a row added there is both displayed and recognised in
 * notifications. The methods keep no text between calls; each call reads the answers anew.
 */
#include "gui/shell/CIdentificationLines.h"

#include "gui/framework/ITextResource.h"
#include "gui/framework/descriptors/CStringParameterDescriptor.h"
#include "gui/pages/common/CDeviceAnswers.h"

/// One value of a header line, behind its caption.
struct HeaderField {
    std::wstring_view separator; ///< before it, when a field stands before it
    const wchar_t* labelKey;
    ParameterId id;
    bool translated = false; ///< its caption is itself a text key
};

namespace {

constexpr HeaderField kActuatorFields[] = {
    {L", ", L"IDC_STATICSIZE", Param::ACT_Size},
    {L", ", L"IDC_STATICMAN", Param::ACT_Manufact_Id},
    {L", ", L"IDC_STATICTRTYPE", Param::ACT_Type_LR, true},
    {L", ", L"IDC_STATICSPRTYPE", Param::ACT_Spring_Type},
    {L", ", L"IDC_STATICFAILPOS", Param::ValveFailDirection},
};
constexpr HeaderField kBodyFields[] = {
    {L", ", L"IDC_STATICMODEL", Param::VALVE_Model},
    {L", ", L"IDC_STATICBODSIZE", Param::VALVE_Body_Size},
    {L",  ", L"IDC_STATICBODFLOWDIR", Param::ValveFlowDirection},
};

} // namespace

// The match is on exact decimal text, so an identifier with a leading zero or a blank yields
// nullopt.
std::optional<ParameterId> CIdentificationLines::FieldOf(const std::wstring& notified)
{
    for (const auto& fields :
         {std::span<const HeaderField>(kActuatorFields), std::span<const HeaderField>(kBodyFields)})
        for (const HeaderField& field : fields)
            if (notified == std::to_wstring(field.id))
                return field.id;
    return std::nullopt;
}

std::wstring CIdentificationLines::Field(const wchar_t* labelKey, const std::wstring& value) const
{
    return m_texts.GetText(labelKey) + L" " + value;
}

std::wstring CIdentificationLines::DeviceTag() const
{
    const std::unique_ptr<CParameterDescriptor> answer = m_answers.Find(Param::tag);
    // The cast gives null for a missing answer as well as for one of another type, and both end as
    // an empty tag. The pointer is valid only while answer lives.
    const auto* tag = dynamic_cast<const CStringParameterDescriptor*>(answer.get());
    return tag ? tag->GetValue() : L"";
}

std::wstring CIdentificationLines::TagLine(const std::wstring& dtmName, const std::wstring& tag) const
{
    return dtmName + L"           " + Field(L"DEVTAGID", tag);
}

// A line without a single answered field stays empty.
std::wstring CIdentificationLines::Line(const wchar_t* headingKey, std::span<const HeaderField> fields) const
{
    std::wstring line;
    for (const HeaderField& field : fields) {
        const std::optional<std::wstring> caption = m_answers.Choice(field.id);
        if (!caption)
            continue;
        // The separator belongs to the field being added, so skipped fields leave no stray comma:
        // with only the first and third answered, the line reads "heading --> label1 value1,
        // label3 value3".
        line += line.empty() ? m_texts.GetText(headingKey) + L" --> " : std::wstring(field.separator);
        line += Field(field.labelKey, field.translated ? m_texts.Translate(*caption) : *caption);
    }
    return line;
}

std::wstring CIdentificationLines::ActuatorLine() const
{
    return Line(L"HEADACTINFO", kActuatorFields);
}

std::wstring CIdentificationLines::BodyLine() const
{
    return Line(L"HEADBODINFO", kBodyFields);
}
