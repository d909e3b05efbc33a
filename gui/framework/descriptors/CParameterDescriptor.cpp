/*
 * Turns the DTM's XML description of a parameter into fields. Update fetches the text and passes
 * it to Parse, which finds the ControlData element and hands it to the virtual Read; derived
 * classes extend Read with their own attributes. The last text that was read completely is
 * remembered, so an identical answer costs only a comparison.
 */
#include "gui/framework/descriptors/CParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"
#include "gui/framework/TextUtilities.h"
#include "platform/com/Bstr.h"

namespace {

constexpr std::pair<const wchar_t*, DescribedValueType> kValueTypes[] = {
    {L"EUInt8", DescribedValueType::UInt8},
    {L"EUInt16", DescribedValueType::UInt16},
    {L"EUInt24", DescribedValueType::UInt24},
    {L"EUInt32", DescribedValueType::UInt32},
    {L"EInt8", DescribedValueType::Int8},
    {L"EInt16", DescribedValueType::Int16},
    {L"EInt24", DescribedValueType::Int24},
    {L"EInt32", DescribedValueType::Int32},
    {L"EFloat", DescribedValueType::Float},
    {L"EDouble", DescribedValueType::Double},
    {L"EEnum8", DescribedValueType::Enum8},
    {L"EBitEnum8", DescribedValueType::BitEnum8},
    {L"EPackedAscii", DescribedValueType::PackedAscii},
    {L"EDate", DescribedValueType::Date},
    {L"EUnknownValueType", DescribedValueType::Unknown},
};

constexpr std::pair<const wchar_t*, DescribedParameterType> kParameterTypes[] = {
    {L"EPrimitive", DescribedParameterType::Primitive},
    {L"EReferenceArray", DescribedParameterType::ReferenceArray},
    {L"EValueStruct", DescribedParameterType::ValueStruct},
    {L"EReferenceStruct", DescribedParameterType::ReferenceStruct},
};

// Ignores case, so "EUINT8" is found as EUInt8. A name that is not in the table gives the code
// with the value zero.
template <class Code, std::size_t N>
Code CodeOf(const std::pair<const wchar_t*, Code> (&table)[N], const std::wstring& name)
{
    for (const auto& [known, code] : table) {
        if (::CompareStringOrdinal(known, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL)
            return code;
    }
    return Code{};
}

// The text holds four fields of four characters each: "0001000200030004" gives 1, 2, 3 and 4.
ParameterTimestamp ReadTimestamp(const std::wstring& text)
{
    const auto field = [&](std::size_t index) {
        constexpr std::size_t kWidth = 4;
        return static_cast<std::uint16_t>(CConversions::to_ulong(SubText(text, index * kWidth, kWidth)));
    };
    return {field(0), field(1), field(2), field(3)};
}

} // namespace

void CParameterDescriptor::Update(MemoryId memory)
{
    long kind = 0;
    com::Bstr description;
    // Checked before parsing, so a failed call does not touch the fields. The kind is not needed
    // here, as the class was settled when the descriptor was made.
    com::Check(m_access->GetParameterDescription(memory, m_id, &kind, description.Out()));
    Parse(description.Str());
}

void CParameterDescriptor::Parse(const std::wstring& description)
{
    // Pages ask on every tick, and most answers are the same as the last one.
    if (description == m_parsedText)
        return;
    // The DTM answers with the element itself, but one inside a document of more is found as well.
    const std::optional<xml::Element> document = xml::Element::Parse(description);
    const std::optional<xml::Element> controlData = document ? document->FindElement(L"ControlData") : std::nullopt;
    // A text that cannot be used changes no field and is not remembered.
    if (!controlData)
        return;
    // Forgotten before reading because Read may throw halfway. If text B failed after A, the
    // fields would be a mixture, and a later A would be skipped as unchanged if it were still
    // remembered.
    m_parsedText.clear();
    Read(*controlData);
    m_parsedText = description;
}

void CParameterDescriptor::Read(const xml::Element& controlData)
{
    m_label = controlData.Attribute(L"label");
    m_unit = controlData.Attribute(L"unit");
    m_name = controlData.Attribute(L"name");
    m_value = controlData.Attribute(L"value");
    m_tooltip = controlData.Attribute(L"tooltip");
    // If this conversion throws, the texts above are already new while the timestamp and both
    // types keep their earlier values.
    m_timestamp = ReadTimestamp(controlData.Attribute(L"timestamp"));
    m_parameterType = CodeOf(kParameterTypes, controlData.Attribute(L"parameterType"));
    // The name is kept beside the code, because all unknown names share one code.
    m_valueTypeName = controlData.Attribute(L"valueType");
    m_valueType = CodeOf(kValueTypes, m_valueTypeName);
}
