#include "dtm/runtime/CTranslator.h"

#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLanguageSupport.h"

void CTranslator::TranslateAttributeValues(const xml::Node& node)
{
    if (!node)
        throw CBaseException(Here(), ErrorCode::InvalidArgument);
    for (const xml::Node& attribute : node.SelectAll(L"//@*")) {
        const std::wstring value = attribute.Value();
        if (value.starts_with(L'{') && value.ends_with(L'}'))
            attribute.SetValue(GetLanguageSupport().GetText(value.substr(1, value.size() - 2)));
    }
}
