/*
 * Fills a fixed XML template from a documentation record and returns it as text. Write parses a
 * fresh copy, sets the title and version in the heading, then writes the groups, whose parameters
 * are looked up in the memory one by one. A failing parameter is logged and the rest still
 * written, while a failure outside a parameter ends the whole document.
 */
#include "dtm/device_model/services/documentation/CDocumentationWriter.h"

#include "dtm/device_model/IDeviceModelLogger.h"
#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/device_model/services/FdtVariableElements.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/runtime/CXMLLoader.h"

// The code below finds its places by the names FDT, fdt:VersionInformation and DocumentVariables,
// so these have to stay in step with the paths used there. The attribute values are placeholders
// that remain where nothing replaces them.
const wchar_t CDocumentationWriter::kTemplate[] =
    L"<?xml version='1.0'?>\t\t <?xml-stylesheet type='text/xsl' href='DTMDocumentationStyle.xsl'?>\t\t "
    L"<FDT xmlns='x-schema:DTMDocumentationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' "
    L"xmlns:dtmi='x-schema:DTMInformationSchema.xml' title='default name'>\t\t "
    L"<fdt:VersionInformation name='name' vendor='vendor' version='version' date='2000-01-01'/>\t\t "
    L"<DocumentVariables fdt:name='' />\t\t </FDT>";

CDocumentationWriter::CDocumentationWriter(IVirtualMemory& memory, const CDeviceType* deviceType,
                                           IDeviceModelLogger& logger)
    : m_memory(memory), m_deviceType(deviceType), m_logger(logger)
{
}

std::wstring CDocumentationWriter::Write(const CFunctionDocumentation& record) const
{
    const xml::Document document = GetXMLLoader().LoadFromString(kTemplate);
    WriteHeading(document.Root(), record.title);

    const xml::Node variables = document.Select(L"/FDT/DocumentVariables");
    // A lone group fills the template's own element. Two groups, say "General" and "Limits",
    // become two nested DocumentVariables elements inside it, and the outer one keeps its empty
    // name. A record without groups leaves it empty.
    if (record.groups.size() == 1) {
        WriteGroup(variables, record.groups.front());
        return document.Xml();
    }
    for (const CDocumentationGroup& group : record.groups)
        WriteGroup(variables.AppendElement(L"DocumentVariables"), group);
    return document.Xml();
}

void CDocumentationWriter::WriteHeading(const xml::Node& root, const std::wstring& title) const
{
    if (!title.empty())
        root.SetAttribute(L"title", title);
    // Without a device type an empty title leaves "default name" in the document.
    if (!m_deviceType)
        return;

    const std::wstring name = m_deviceType->GetVerInfo_Name();
    const std::wstring version = m_deviceType->GetVerInfo_Version();
    // A given title wins. Otherwise the name "Sensor" and the version "1.2" give the title "Sensor
    // 1.2".
    if (title.empty())
        root.SetAttribute(L"title", name + L" " + version);
    root.Select(L"fdt:VersionInformation")
        .SetAttribute(L"name", name)
        .SetAttribute(L"vendor", m_deviceType->GetVerInfo_Vendor())
        .SetAttribute(L"version", version)
        .SetAttribute(L"date", m_deviceType->GetVerInfo_Date());
}

void CDocumentationWriter::WriteGroup(const xml::Node& element, const CDocumentationGroup& group) const
{
    element.SetAttribute(L"fdt:name", group.name);
    for (const ParameterId id : group.parameters) {
        try {
            InsertDocumentVariable(element, id);
        } catch (...) {
            m_logger.LogError(
                L"CDocumentationService::InsertDocumentVariable - failed to create <DocumentVariable> for Parameter ");
        }
    }
}

void CDocumentationWriter::InsertDocumentVariable(const xml::Node& parent, ParameterId id) const
{
    const CParameterBase* parameter = m_memory.GetParameter(id);
    // A missing parameter is skipped without a log entry.
    if (!parameter)
        return;
    // Read before the element is appended, so a failure to get the value leaves no empty element
    // behind.
    const std::wstring value = GetDisplayedValue(*parameter);
    const xml::Node variable = parent.AppendElement(L"DocumentVariable");
    variable.SetAttribute(L"fdt:name", Translate(parameter->GetLabel())).SetAttribute(L"fdt:display", value);
    AppendUnit(variable, *parameter);
    AppendRanges(variable, *parameter);
}
