/*
 * Each request begins as a fixed template that is parsed into a document, has its attributes
 * filled in through nodes and is then turned back into text. Tags, references and data therefore
 * reach the XML layer as values and are not pasted into markup. The one piece of state is the
 * schema version, which must be set before a connect request is built because it decides whether
 * the system tag is written.
 */
#include "dtm/documents/CHartXMLBuilder.h"

#include "common/CConversions.h"
#include "dtm/runtime/CXMLLoader.h"

namespace {

constexpr SchemaVersion kFirstVersionWithSystemTag{1, 2, 1, 0};

// The wrapper declares the fdt prefix, so fragments may use it without declaring it themselves.
xml::Document LoadRequest(const std::wstring& request)
{
    return GetXMLLoader().LoadFromString(L"<?xml version='1.0'?><FDT xmlns='x-schema:FDTHARTCommunicationSchema.xml' "
                                         L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>" +
                                         request + L"</FDT>");
}

} // namespace

std::wstring CHartXMLBuilder::BuildConnectRequest(const std::wstring& tag, std::uint8_t slaveAddress,
                                                  const std::wstring& systemTag) const
{
    const xml::Document document =
        LoadRequest(L"<ConnectRequest fdt:tag='' ><ShortAddress shortAddress='' /></ConnectRequest>");
    const xml::Node request = document.Select(L"//ConnectRequest");
    request.SetAttribute(L"fdt:tag", tag);
    request.Select(L"ShortAddress").SetAttribute(L"shortAddress", CConversions::to_string(slaveAddress));
    if (m_version >= kFirstVersionWithSystemTag && !systemTag.empty())
        request.SetAttribute(L"fdt:systemTag", systemTag);
    return document.Xml();
}

std::wstring CHartXMLBuilder::BuildDataExchangeRequest(std::uint8_t command, const std::wstring& communicationReference,
                                                       const std::wstring& data) const
{
    const xml::Document document = LoadRequest(L"<DataExchangeRequest commandNumber='' communicationReference='' />");
    const xml::Node request = document.Select(L"//DataExchangeRequest");
    request.SetAttribute(L"commandNumber", CConversions::to_string(command));
    request.SetAttribute(L"communicationReference", communicationReference);
    // A command without data gets no CommunicationData element, rather than one with an empty
    // byteArray.
    if (!data.empty())
        request.AppendElement(L"fdt:CommunicationData").SetAttribute(L"byteArray", data);
    return document.Xml();
}
