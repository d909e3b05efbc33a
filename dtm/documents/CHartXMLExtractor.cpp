/*
 * LoadXML parses an answer once and keeps it, and the getters then query that document by path.
 * They all go through GetNode, which throws both when nothing is loaded and when a required node
 * is missing, so a load must have succeeded before any getter is called.
 */
#include "dtm/documents/CHartXMLExtractor.h"

#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "platform/com/Variant.h"

namespace {

std::uint8_t ToByte(const xml::Node& attribute)
{
    return com::Variant(attribute.Value()).As(VT_UI1).bVal;
}

} // namespace

void CHartXMLExtractor::LoadXML(const std::wstring& response)
{
    // If parsing throws, the assignment below does not happen, so this reset is what removes the
    // earlier document.
    m_document = {};
    m_document = WithLocation([&] { return GetXMLLoader().LoadFromString(response); });
}

xml::Node CHartXMLExtractor::GetNode(const std::wstring& path, bool required) const
{
    if (!m_document)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    xml::Node node = m_document.Select(path);
    if (!node && required)
        throw CBaseException(Here(), ErrorCode::MissingAttribute, path);
    return node;
}

std::wstring CHartXMLExtractor::GetByteArray() const
{
    const xml::Node bytes = GetNode(L"//@byteArray", false);
    return bytes ? bytes.Value() : std::wstring();
}

// With a CommunicationStatus value of 130 beside a CommandResponse value of 0, the result is kind
// CommunicationStatus and value 130.
HartResponseStatus CHartXMLExtractor::GetStatus() const
{
    HartResponseStatus status;
    status.deviceStatus = ToByte(GetNode(L"//Status/@deviceStatus", true));
    // The value is read from the element that gave the kind: an answer that also carries a command response must not
    // turn a garbled request into a successful one.
    const wchar_t* valuePath = L"//Status/CommandResponse/@value";
    if (GetNode(L"//Status/CommunicationStatus", false)) {
        status.kind = HartResponseStatus::Kind::CommunicationStatus;
        valuePath = L"//Status/CommunicationStatus/@value";
    } else {
        // Called for its check alone: when neither element exists, the error names the missing
        // element rather than its value attribute.
        GetNode(L"//Status/CommandResponse", true);
        status.kind = HartResponseStatus::Kind::CommandResponse;
    }
    status.value = ToByte(GetNode(valuePath, true));
    return status;
}
