/*
 * Fetches the strings that the services put into documents: translated labels, cleaned value
 * texts, control tags and change events.
 */
#include "dtm/device_model/services/ParameterTexts.h"

#include "common/xml/Escape.h"
#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/runtime/CAuditTrailEvent.h"
#include "dtm/runtime/CLanguageSupport.h"

std::wstring Translate(const std::wstring& key)
{
    return GetLanguageSupport().GetText(key);
}

std::wstring GetDisplayedValue(const CParameterBase& parameter)
{
    const std::wstring text = parameter.GetValueText();
    // Without a zero character find gives npos and substr keeps the whole text. The view points
    // into the local string, which therefore needs a name.
    return xml::WithoutIllegalCharacters(std::wstring_view(text).substr(0, text.find(L'\0')));
}

std::wstring GetControlTag(const CParameterBase& parameter)
{
    return std::to_wstring(static_cast<std::uint32_t>(parameter.GetId()));
}

std::wstring BuildChangeEvent(const CParameterBase& parameter, const std::wstring& from, const std::wstring& to)
{
    CAuditTrailEvent event;
    event.InitVariableEvent(parameter.GetName(), from, to);
    return event.GetXML();
}
