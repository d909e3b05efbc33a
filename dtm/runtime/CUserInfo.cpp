/*
 * Reads the user level from a schema-validated document and stores it last, so a failure in any
 * earlier step leaves the old level.
 */
#include "dtm/runtime/CUserInfo.h"

#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

void CUserInfo::LoadFromXML(const std::wstring& text)
{
    WithLocation([&] {
        const xml::Document document = GetXMLLoader().LoadFromString(text, true);
        GetXMLLoader().CheckNamespace(document, L"x-schema:FDTUserInformationSchema.xml");
        m_level = UserLevelFromText(document.TextAt(L"//@userLevel"));
    });
}
