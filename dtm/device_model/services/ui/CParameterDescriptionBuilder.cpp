#include "dtm/device_model/services/ui/CParameterDescriptionBuilder.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/CBitEnumParameter.h"
#include "dtm/device_model/parameters/CEnumParameter.h"
#include "dtm/device_model/parameters/CNumericParameter.h"
#include "dtm/device_model/parameters/CStringParameter.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/ValueTypeTraits.h"
#include "dtm/device_model/services/ui/CLayoutXMLHelper.h"
#include "dtm/runtime/CatchRule.h"

#include <ctime>

namespace {

// The attributes that every description has, in their order, with what they say of a parameter that says no more.
xml::Element NewDescription()
{
    xml::Element element(L"ControlData");
    element.SetAttribute(L"tag", {}).SetAttribute(L"name", {}).SetAttribute(L"type", {}).SetAttribute(L"value", {});
    element.SetAttribute(L"unit", {}).SetAttribute(L"available", L"1").SetAttribute(L"enabled", L"1");
    element.SetAttribute(L"modified", L"0");
    return element;
}

// A device value older than this is shown as not available.
constexpr std::int64_t kSecondsUntilOutdated = 10;

constexpr std::int32_t kWarningFlag = 1;
constexpr std::int32_t kErrorFlag = 2;

// Hour, minute, second and milliseconds, which the reader cuts apart by position.
std::wstring FormatTimestamp(std::int64_t seconds)
{
    constexpr std::size_t kFieldWidth = 4;
    std::tm local{};
    ::_localtime64_s(&local, &seconds);

    std::wstring text;
    for (const int field : {local.tm_hour, local.tm_min, local.tm_sec, 0}) {
        const std::wstring digits = std::to_wstring(field);
        text.append(kFieldWidth - digits.size(), L' ').append(digits);
    }
    return text;
}

bool IsOutdated(const CParameterBase& parameter)
{
    return ::_time64(nullptr) - parameter.GetTimestamp() > kSecondsUntilOutdated;
}

void DescribeNumber(const xml::Element& element, const CNumericParameter& parameter)
{
    using Range = CLayoutXMLHelper::Range;
    const std::wstring minimum = parameter.GetMinimumText();
    const std::wstring maximum = parameter.GetMaximumText();
    element.SetAttribute(L"min", minimum).SetAttribute(L"max", maximum);
    const Range range = IsFloatingPointType(parameter.GetValueType()) ? Range::FloatingNumbers : Range::WholeNumbers;
    CLayoutXMLHelper::AddValidator(element, range, minimum, maximum);
}

// Here and below the texts are looked up by value, so entries that share a value read alike.
void DescribeChoices(const xml::Element& element, const CEnumParameter& parameter)
{
    for (const CPossibleEnumValue& entry : parameter.GetPossibleValues()) {
        CLayoutXMLHelper::AddChoice(element, Translate(parameter.GetPossibleValueText(entry.value)),
                                    std::to_wstring(entry.value))
            .SetAttribute(L"tooltip", Translate(parameter.GetPossibleValueSecondText(entry.value)));
    }
    element.SetAttribute(L"selectedIndex", std::to_wstring(parameter.GetCurrentPossibleValueIndex()));
}

void DescribeBits(const xml::Element& element, const CBitEnumParameter& parameter)
{
    for (const CPossibleEnumValue& entry : parameter.GetPossibleValues()) {
        const std::wstring help = parameter.GetPossibleValueSecondText(entry.value);
        const std::int32_t flag = parameter.GetPossibleValueFlag(entry.value);
        const wchar_t* status = flag == kWarningFlag ? L"warning" : flag == kErrorFlag ? L"error" : L"ok";
        CLayoutXMLHelper::AddBitEnumerator(element, Translate(parameter.GetPossibleValueText(entry.value)), entry.value,
                                           help.empty() ? help : Translate(help), status);
    }
}

} // namespace

std::wstring CParameterDescriptionBuilder::GetParameterDescription(ParameterId id, bool enabled)
{
    return Describe(m_memory->GetParameter(id), enabled);
}

std::wstring CParameterDescriptionBuilder::GetCustomParameterDescription(ParameterId id, ParameterDescriptionKind& kind)
{
    const CParameterBase* parameter = m_memory->GetParameter(id);
    kind = GetDescriptionKind(parameter);
    return Describe(parameter, true);
}

ParameterDescriptionKind CParameterDescriptionBuilder::GetDescriptionKind(const CParameterBase* parameter)
{
    if (const auto* primitive = dynamic_cast<const CPrimitiveParameter*>(parameter))
        return GetTraits(primitive->GetValueType()).description;
    const bool hasUnnamedKind = parameter && parameter->GetParameterType() > EParameterType::EReferenceStruct;
    return hasUnnamedKind ? ParameterDescriptionKind::Other : ParameterDescriptionKind::NotPrimitive;
}

void CParameterDescriptionBuilder::FillDescription(const xml::Element& element, const CParameterBase& parameter)
{
    // One lock for all of it, so that value, selected index and modified flag agree.
    const CValueLock lock(*m_memory);
    const auto* primitive = dynamic_cast<const CPrimitiveParameter*>(&parameter);
    const std::wstring tag = GetControlTag(parameter);

    element.SetAttribute(L"tag", tag)
        .SetAttribute(L"parameterID", tag)
        .SetAttribute(L"name", parameter.GetName())
        .SetAttribute(L"value", GetDisplayedValue(parameter))
        .SetAttribute(L"unit", parameter.GetUnitText());
    // A generic view keeps the label of its layout for a parameter that has none of its own.
    if (!parameter.GetLabel().empty())
        element.SetAttribute(L"label", Translate(parameter.GetLabel()));
    if (!parameter.GetTooltip().empty())
        element.SetAttribute(L"tooltip", Translate(parameter.GetTooltip()));
    element.SetAttribute(L"modified", CConversions::to_string(primitive && primitive->GetValueWrapper().IsEdited()))
        .SetAttribute(L"timestamp", FormatTimestamp(parameter.GetTimestamp()));
    if (parameter.GetAccessMode() == EAccessMode::ReadOnly)
        element.SetAttribute(L"enabled", L"0");
    element.SetAttribute(L"visible", CConversions::to_string(parameter.IsVisible()))
        .SetAttribute(L"parameterType", GetParameterTypeName(parameter.GetParameterType()));

    if (primitive)
        DescribeValue(element, *primitive);
}

std::wstring CParameterDescriptionBuilder::Describe(const CParameterBase* parameter, bool enabled)
{
    if (!parameter)
        return kEmptyDescription;
    try {
        const xml::Element element = NewDescription();
        if (m_memory->IsDeviceValueMemory() && IsOutdated(*parameter))
            element.SetAttribute(L"available", L"0");
        FillDescription(element, *parameter);
        if (!enabled)
            element.SetAttribute(L"enabled", L"0");
        return element.Xml();
    } catch (const std::invalid_argument&) {
        return kEmptyDescription;
    } catch (...) {
        TraceCurrentException({});
        return kEmptyDescription;
    }
}

void CParameterDescriptionBuilder::DescribeValue(const xml::Element& element, const CPrimitiveParameter& parameter)
{
    const EValueType type = parameter.GetValueType();
    element.SetAttribute(L"valueType", GetValueTypeName(type));

    if (const auto* number = dynamic_cast<const CNumericParameter*>(&parameter))
        DescribeNumber(element, *number);
    else if (const auto* choices = dynamic_cast<const CEnumParameter*>(&parameter))
        DescribeChoices(element, *choices);
    else if (const auto* bits = dynamic_cast<const CBitEnumParameter*>(&parameter))
        DescribeBits(element, *bits);
    else if (const auto* text = dynamic_cast<const CStringParameter*>(&parameter))
        element.SetAttribute(L"stringLength", std::to_wstring(text->GetMaxLength()));
    else if (type != EValueType::EDate && type != EValueType::ETime)
        DescribeOtherValueType(parameter, element);
}
