/*
 * Checks the length of a text for the derived string parameters and, on refusal, fills the limit
 * into the translated message; a text of exactly that length passes.
 */
#include "dtm/device_model/parameters/CStringParameter.h"

#include "dtm/device_model/parameters/NumberFormat.h"
#include "dtm/runtime/CLanguageSupport.h"

bool CStringParameter::CheckLength(const std::wstring& text, std::wstring& errorText) const
{
    if (text.size() <= m_maxLength)
        return true;
    errorText = FormatNumbers(GetLanguageSupport().GetText(L"EDMERROR_ENGINEERING_VALUE_STRING_LENGTH_EXCEEDED"),
                              {static_cast<double>(m_maxLength)});
    return false;
}
