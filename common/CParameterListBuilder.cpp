/*
 * Appends one element for each call, in call order and with repeats kept; values are escaped
 * because they stand inside quoted attributes.
 */
#include "common/CParameterListBuilder.h"

#include "common/xml/Escape.h"

CParameterListBuilder& CParameterListBuilder::AddParameter(ParameterId id)
{
    m_text += L"<Parameter id='" + std::to_wstring(id) + L"'/>";
    return *this;
}

CParameterListBuilder& CParameterListBuilder::AddParameter(ParameterId id, std::wstring_view value)
{
    m_text += L"<Parameter id='" + std::to_wstring(id) + L"' value='" + xml::Escape(value) + L"'/>";
    return *this;
}
