#include "dtm/documents/CSlaveAddressInfo.h"

#include "common/CConversions.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

void CSlaveAddressInfo::Parse(const std::wstring& text)
{
    WithLocation([&] {
        const xml::Document document = GetXMLLoader().LoadFromString(text);
        CSlaveAddressInfo parsed;
        if (const xml::Node element = document.Select(L"//BusInformation/SlaveAddress")) {
            parsed.m_address =
                CXMLUtilities::GetNodeValue(document, L"//BusInformation/SlaveAddress/@slaveAddress", true);
            // Only a check: it is the text that is kept.
            CConversions::to_ulong(parsed.m_address);
            parsed.m_access = ReadAccess(element);
        }
        *this = parsed;
    });
}

std::wstring CSlaveAddressInfo::ToXMLText() const
{
    // A document without an address leaves none, and so does the text of it: an empty address could not be read back,
    // and a data set saved with one would never load again.
    if (m_address.empty())
        return L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' "
               L">\n</BusInformation>";
    return BuildXMLText(L"SlaveAddress" + AttributeText(L"slaveAddress", m_address), m_access);
}

bool CSlaveAddressInfo::IsEqual(const CBusInformation* other) const
{
    const auto* sameKind = dynamic_cast<const CSlaveAddressInfo*>(other);
    if (!sameKind)
        Trace(LogLevel::Error, {}, CBaseException(Here(), ErrorCode::TypeMismatch).GetErrorText());
    return sameKind && sameKind->m_address == m_address;
}

std::unique_ptr<CBusInformation> CSlaveAddressInfo::Clone() const
{
    auto copy = std::make_unique<CSlaveAddressInfo>(*this);
    copy->SetModified();
    return copy;
}

std::uint8_t CSlaveAddressInfo::GetSlaveAddress() const
{
    return WithLocation([&] { return CConversions::to_uchar(m_address); });
}

void CSlaveAddressInfo::SetSlaveAddress(int address)
{
    if (std::wstring text = CConversions::to_string(address); text != m_address) {
        m_address = std::move(text);
        SetModified();
    }
}

void CSlaveAddressInfo::Clear()
{
    m_address.clear();
    m_access = {};
}
