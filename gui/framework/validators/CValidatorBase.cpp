#include "gui/framework/validators/CValidatorBase.h"

#include "gui/framework/TextUtilities.h"
#include "platform/com/Variant.h"

bool CValidatorBase::Validate(const VARIANT& value)
{
    m_error.clear();
    try {
        return Check(com::Variant(value).Str());
    } catch (const std::exception&) {
        return Refuse(m_unreadable);
    }
}

bool CValidatorBase::Refuse(TextId message, std::initializer_list<std::pair<const wchar_t*, std::wstring>> placeholders)
{
    m_error = m_texts ? m_texts->GetText(message) : L"";
    for (const auto& [placeholder, text] : placeholders)
        m_error = ReplaceFirst(m_error, placeholder, text);
    return false;
}
