/*
 * Appends the FDT elements for a parameter's unit and ranges to a variable's XML node. Optional
 * parts are tested before anything is appended, so a parameter without a unit or without bounded
 * ranges leaves no empty element behind.
 */
#include "dtm/device_model/services/FdtVariableElements.h"

#include "dtm/device_model/parameters/CNumericParameter.h"

namespace {

bool IsBounded(const CNumericRange& range)
{
    // One limited side is enough to count as bounded.
    return range.GetLower() != CNumericRange::kNoLowerBound || range.GetUpper() != CNumericRange::kNoUpperBound;
}

void AppendBound(const xml::Node& range, const wchar_t* side, const std::wstring& number)
{
    range.AppendElement(side).AppendElement(L"fdt:NumberData").SetAttribute(L"number", number);
}

} // namespace

xml::Node AppendEnumeratorEntry(const xml::Node& parent, const std::wstring& index, const std::wstring& name)
{
    return parent.AppendElement(L"fdt:EnumeratorEntry").SetAttribute(L"index", index).SetAttribute(L"name", name);
}

void AppendUnit(const xml::Node& variable, const CParameterBase& parameter)
{
    const std::wstring unit = parameter.GetUnitText();
    if (unit.empty())
        return;
    const xml::Node choice = variable.AppendElement(L"fdt:Unit").AppendElement(L"fdt:EnumeratorVariable");
    // The unit is the only entry of its enumeration, hence the constant index.
    AppendEnumeratorEntry(choice.AppendElement(L"fdt:Variable"), L"1", unit);
}

void AppendRanges(const xml::Node& variable, const CParameterBase& parameter)
{
    const auto* number = dynamic_cast<const CNumericParameter*>(&parameter);
    // A parameter that is not numeric fails the cast and counts as having no ranges. Of three
    // ranges with one unbounded on both sides, two are written.
    auto count = number ? std::ranges::count_if(number->GetRanges(), IsBounded) : 0;
    if (count == 0)
        return;

    // A parameter knows the engineering limits of its first range only, so every range repeats those.
    const xml::Node ranges = variable.AppendElement(L"fdt:Ranges");
    for (; count > 0; --count) {
        const xml::Node range = ranges.AppendElement(L"fdt:Range");
        AppendBound(range, L"fdt:LowerRange", number->GetMinimumText());
        AppendBound(range, L"fdt:UpperRange", number->GetMaximumText());
    }
}
