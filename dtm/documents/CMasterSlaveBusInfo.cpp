/*
 * The address and configuration are held as text, read from a BusInformation document by Parse and
 * written back with the access rights by ToXMLText. IsEqual and Clone let callers compare and copy
 * through the base class without knowing the bus type.
 */
#include "dtm/documents/CMasterSlaveBusInfo.h"

#include "common/CConversions.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

void CMasterSlaveBusInfo::Parse(const std::wstring& text)
{
    WithLocation([&] {
        const xml::Document document = GetXMLLoader().LoadFromString(text);
        // Everything is read into a fresh object that is assigned last, so an exception leaves
        // this one unchanged. A document without BusInformation replaces the old values with blank
        // ones.
        CMasterSlaveBusInfo parsed;
        if (document.Select(L"//BusInformation")) {
            const std::wstring bus = L"//BusInformation/MasterSlaveBus";
            parsed.m_busAddress = CXMLUtilities::GetNodeValue(document, bus + L"/@busAddress", true);
            // Only a check: it is the text that is kept.
            CConversions::to_ulong(parsed.m_busAddress);
            parsed.m_configurationPart =
                CXMLUtilities::GetNodeValue(document, bus + L"/@busMasterConfigurationPart", true);
            parsed.m_access = ReadAccess(document.Select(bus));
        }
        *this = parsed;
    });
}

std::wstring CMasterSlaveBusInfo::ToXMLText() const
{
    return BuildXMLText(L"MasterSlaveBus" + AttributeText(L"busAddress", m_busAddress) +
                            AttributeText(L"busMasterConfigurationPart", m_configurationPart),
                        m_access);
}

// Another kind of bus information, or a null pointer, gives a null cast and so compares unequal.
// Texts are compared, not numbers: '7' and '07' differ. Access rights do not count.
bool CMasterSlaveBusInfo::IsEqual(const CBusInformation* other) const
{
    const auto* sameKind = dynamic_cast<const CMasterSlaveBusInfo*>(other);
    return sameKind && sameKind->m_busAddress == m_busAddress && sameKind->m_configurationPart == m_configurationPart;
}

std::unique_ptr<CBusInformation> CMasterSlaveBusInfo::Clone() const
{
    auto copy = std::make_unique<CMasterSlaveBusInfo>(*this);
    // The copy is marked as modified even though its values still match the source.
    copy->SetModified();
    return copy;
}
