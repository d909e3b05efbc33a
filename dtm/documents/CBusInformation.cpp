/*
 * Holds what the address kinds have in common: the load that resets the change flag, and the text
 * of the BusInformation element. Derived classes supply Parse and ToXMLText; loading goes through
 * the first, saving and GetNode through the second.
 */
#include "dtm/documents/CBusInformation.h"

#include "common/xml/Escape.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

void CBusInformation::LoadFromXML(const std::wstring& text)
{
    // If Parse throws, ClearDirty is not reached and the flag keeps its value.
    WithLocation([&] { Parse(text); }, L"CBusInformation::ReadFromXML");
    ClearDirty();
}

xml::Node CBusInformation::GetNode() const
{
    // Clone detaches the element from the temporary document it was parsed in.
    return WithLocation([&] { return GetXMLLoader().LoadFromString(ToXMLText()).Root().Clone(); });
}

CBusInformation::Access CBusInformation::ReadAccess(const xml::Node& address)
{
    return {address.Attribute(L"fdt:readAccess"), address.Attribute(L"fdt:writeAccess")};
}

std::wstring CBusInformation::AttributeText(std::wstring_view name, std::wstring_view value)
{
    return L" " + std::wstring(name) + L"='" + xml::Escape(value) + L"'";
}

std::wstring CBusInformation::BuildXMLText(const std::wstring& address, const Access& access)
{
    // The address text goes in as markup, so its attribute values must have been through
    // AttributeText already.
    std::wstring text = L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' "
                        L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\n<" +
                        address;
    if (!access.read.empty())
        text += AttributeText(L"fdt:readAccess", access.read);
    if (!access.write.empty())
        text += AttributeText(L"fdt:writeAccess", access.write);
    return text + L" />\n</BusInformation>";
}
