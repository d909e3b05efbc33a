#include "dtm/device_model/commands/CCommandIdentifierHelper.h"

#include "common/CConversions.h"
#include "dtm/runtime/CXMLLoader.h"

CommandIdentifier CCommandIdentifierHelper::ReadFromXML(const std::wstring& text)
{
    const xml::Document document = GetXMLLoader().LoadFromString(text);
    return {CConversions::to_uchar(document.TextAt(L"CommandIdentifier/@commandNumber")),
            CConversions::to_uchar(document.TextAt(L"CommandIdentifier/@commandTransaction"))};
}
