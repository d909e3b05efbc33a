#include "dtm/device_model/parameters/CNumericParameter.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/CFloatingPointValueWrapper.h"
#include "dtm/device_model/parameters/CIntegerValueWrapper.h"
#include "dtm/device_model/parameters/NumberFormat.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestFloat = std::numeric_limits<float>::max();
// Parsing the entry, holding the factor and dividing each round once.
constexpr double kScalingError = 4 * std::numeric_limits<double>::epsilon();

std::unique_ptr<CValueWrapper> MakeValue(EValueType type, IVirtualMemory& memory, ParameterId id)
{
    if (IsFloatingPointType(type))
        return std::make_unique<CFloatingPointValueWrapper>(type, memory, id);
    return std::make_unique<CIntegerValueWrapper>(type, memory, id);
}

// 0.29 / 0.01 comes out as 28.999999999999996, which must not be truncated to 28.
double SnapToInteger(double value)
{
    const double nearest = std::round(value);
    return std::abs(value - nearest) <= kScalingError * std::abs(nearest) ? nearest : value;
}

// Many bounds are single-precision numbers; a message is to say 327.67, not 327.6700134.
double AsWritten(double bound)
{
    if (std::abs(bound) > kLargestFloat || static_cast<float>(bound) != bound)
        return bound;
    char text[32];
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), static_cast<float>(bound)).ptr, bound);
    return bound;
}

bool HasConversion(const std::wstring& format, wchar_t letter)
{
    const std::size_t position = format.find(letter);
    return position != format.npos && position > 0;
}

} // namespace

CNumericParameter::CNumericParameter(EValueType type, std::wstring name, IVirtualMemory& memory, ParameterId id)
    : CPrimitiveParameter(std::move(name), MakeValue(type, memory, id))
{
}

CNumericOptions& CNumericParameter::GetOptions()
{
    if (!m_options)
        m_options.emplace();
    return *m_options;
}

const CNumericOptions& CNumericParameter::OptionsOrDefaults() const
{
    static const CNumericOptions defaults;
    return m_options ? *m_options : defaults;
}

std::wstring CNumericParameter::GetValueText() const
{
    if (!m_options)
        return GetValueWrapper().GetValueText();

    const double value = IsInteger() ? SnapToInteger(GetEngineeringValue()) : GetEngineeringValue();
    if (std::isnan(value))
        return L"-/-";
    if (value == kInfinity)
        return L">>>";

    const std::wstring& format = GetDisplayFormat();
    if (format.empty())
        return FormatNumbers(IsInteger() ? L"%d" : L"%01.2f", {value});
    if (HasConversion(format, L'f') || HasConversion(format, L'd'))
        return FormatNumbers(format, {value});
    return GetValueWrapper().GetValueText();
}

bool CNumericParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    const std::optional<double> deviceValue = DeviceValueOf(text, errorText);
    if (deviceValue)
        Store(*deviceValue);
    return deviceValue.has_value();
}

bool CNumericParameter::CanHold(const std::wstring& text, std::wstring& errorText) const
{
    return DeviceValueOf(text, errorText).has_value();
}

std::optional<double> CNumericParameter::DeviceValueOf(const std::wstring& text, std::wstring& errorText) const
{
    double deviceValue = 0;
    try {
        deviceValue = ToDeviceValue(CConversions::to_double(text));
    } catch (const std::exception&) {
        errorText = GetInvalidFormatText();
        return std::nullopt;
    }
    if (IsInteger())
        deviceValue = SnapToInteger(deviceValue);

    if (!FitsType(deviceValue) || !(IsRangeCheckBypassed() || IsInRange(deviceValue))) {
        errorText = GetOutOfRangeText();
        return std::nullopt;
    }
    return deviceValue;
}

void CNumericParameter::ApplyInitialValue()
{
    std::wstring ignored;
    SetValueFromText(CConversions::to_string(GetOptions().initialValue), ignored);
}

CNumericRange CNumericParameter::GetTypeRange() const
{
    const EValueType type = GetValueType();
    if (type == EValueType::EDouble)
        return {CNumericRange::kNoLowerBound, CNumericRange::kNoUpperBound};
    if (type == EValueType::EFloat)
        return {-kLargestFloat, kLargestFloat};
    return {static_cast<double>(GetLowestInteger(type)), static_cast<double>(GetHighestInteger(type))};
}

bool CNumericParameter::FitsType(double deviceValue) const
{
    return GetTypeRange().Contains(IsInteger() ? std::trunc(deviceValue) : deviceValue);
}

void CNumericParameter::Store(double deviceValue)
{
    CValueWrapper& value = GetValueWrapper();
    if (IsInteger())
        value.SetInteger(static_cast<std::int64_t>(deviceValue));
    else if (GetValueType() == EValueType::EFloat)
        value.SetFloat(static_cast<float>(deviceValue));
    else
        value.SetDouble(deviceValue);
}

bool CNumericParameter::IsInRange(double deviceValue) const
{
    const auto contains = [&](const CNumericRange& range) { return range.Contains(deviceValue); };
    return GetRanges().empty() || std::ranges::any_of(GetRanges(), contains);
}

bool CNumericParameter::CheckRange(std::wstring& errorText)
{
    const double value = GetValueWrapper().GetDouble();
    const bool overflowed = GetValueType() == EValueType::EFloat && value == kInfinity;
    if (!std::isnan(value) && !overflowed && IsInRange(value))
        return Validate(errorText);
    errorText = GetOutOfRangeText();
    return false;
}

std::wstring CNumericParameter::GetMinimumText() const
{
    const bool limited = !GetRanges().empty() && GetRanges().front().GetLower() != CNumericRange::kNoLowerBound;
    return CConversions::to_string(limited ? ToEngineeringValue(GetRanges().front().GetLower())
                                           : GetTypeRange().GetLower());
}

std::wstring CNumericParameter::GetMaximumText() const
{
    const bool limited = !GetRanges().empty() && GetRanges().front().GetUpper() != CNumericRange::kNoUpperBound;
    return CConversions::to_string(limited ? ToEngineeringValue(GetRanges().front().GetUpper())
                                           : GetTypeRange().GetUpper());
}

std::wstring CNumericParameter::GetOutOfRangeText() const
{
    // The user reads what can really be entered, in the units of the entry.
    const CNumericRange type = GetTypeRange();
    const CNumericRange range = GetRanges().empty() ? type : GetRanges().front();
    const auto shown = [&](double bound) {
        bound = std::clamp(bound, type.GetLower(), type.GetUpper());
        return ToEngineeringValue(IsInteger() ? bound : AsWritten(bound));
    };
    return FormatNumbers(GetLanguageSupport().GetText(L"EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE"),
                         {shown(range.GetLower()), shown(range.GetUpper())});
}

std::wstring CNumericParameter::GetInvalidFormatText() const
{
    return GetLanguageSupport().GetText(L"EDMERROR_INVALID_NUMBER_FORMAT");
}
