/*
 * Builds the error document by filling in a fixed template, and recognises one by querying for the
 * same element.
 */
#include "dtm/runtime/CommunicationError.h"

#include "dtm/runtime/CXMLLoader.h"

namespace {

// The two attributes written empty here are overwritten for every document; errorCode and
// descriptor are added only when they have text.
constexpr wchar_t kTemplate[] = L"<?xml version='1.0' ?>\n<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>\n"
                                L"\t<fdt:CommunicationError communicationError='' tag=''/>\n</FDT>";
// The leading // finds the element at any depth, so the root's name plays no part in recognising
// an error.
constexpr wchar_t kErrorPath[] = L"//fdt:CommunicationError";

} // namespace

std::wstring MakeCommunicationErrorXML(CommunicationError error, const std::wstring& tag, const std::wstring& errorCode,
                                       const std::wstring& descriptor)
{
    const xml::Document document = GetXMLLoader().LoadFromString(kTemplate);
    const xml::Node element = document.Select(kErrorPath);
    element.SetAttribute(L"communicationError", CommunicationErrorToText(error)).SetAttribute(L"tag", tag);
    if (!errorCode.empty())
        element.SetAttribute(L"errorCode", errorCode);
    if (!descriptor.empty())
        element.SetAttribute(L"descriptor", descriptor);
    return document.Xml();
}

bool HasCommunicationError(const std::wstring& document)
{
    return static_cast<bool>(GetXMLLoader().LoadFromString(document).Select(kErrorPath));
}
