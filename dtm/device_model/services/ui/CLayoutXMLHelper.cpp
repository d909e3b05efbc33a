#include "dtm/device_model/services/ui/CLayoutXMLHelper.h"

namespace {

xml::Node FindOrAppend(const xml::Node& element, const wchar_t* name)
{
    const xml::Node child = element.Select(name);
    return child ? child : element.AppendElement(name);
}

} // namespace

void CLayoutXMLHelper::AddValidator(const xml::Node& element, Range range, const std::wstring& minimum,
                                    const std::wstring& maximum)
{
    FindOrAppend(element, L"Validator")
        .SetAttribute(L"type", range == Range::FloatingNumbers ? L"numericRange_double" : L"numericRange")
        .SetAttribute(L"min", minimum)
        .SetAttribute(L"max", maximum);
}

xml::Node CLayoutXMLHelper::AddChoice(const xml::Node& element, const std::wstring& caption, const std::wstring& tag)
{
    return FindOrAppend(element, L"ChoiceCollection")
        .AppendElement(L"Choice")
        .SetAttribute(L"caption", caption)
        .SetAttribute(L"tag", tag);
}

void CLayoutXMLHelper::AddBitEnumerator(const xml::Node& element, const std::wstring& label, std::uint32_t value,
                                        const std::wstring& tooltip, const std::wstring& status)
{
    FindOrAppend(element, L"BitEnumeratorList")
        .AppendElement(L"BitEnumerator")
        .SetAttribute(L"label", label)
        .SetAttribute(L"value", std::to_wstring(value))
        .SetAttribute(L"tooltip", tooltip)
        .SetAttribute(L"status", status);
}
