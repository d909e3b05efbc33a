/*
 * Keeps the information document as one XML tree, which the methods read and change in place by
 * XPath. A template has to be loaded first, since the other methods work on its elements. Device
 * types are not copied out: they are attached to their entry in the tree, so the document and the
 * device type share the same data. The status, which may be missing, decides how much of the FDT
 * version is handled.
 */
#include "dtm/documents/CDTMInformationDocumentImpl.h"

#include "common/CConversions.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CTranslator.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

void CDTMInformationDocumentImpl::LoadTemplate(const std::wstring& text)
{
    // Cleared first, so that a text the loader refuses does not leave the previous document in
    // place.
    m_document = {};
    WithLocation([&] {
        m_document = GetXMLLoader().LoadFromString(text);
        Translate();
    });
}

void CDTMInformationDocumentImpl::LoadTemplateFromFile(const std::wstring& path)
{
    m_document = {};
    WithLocation([&] {
        m_document = GetXMLLoader().LoadFromFile(path);
        Translate();
    });
}

void CDTMInformationDocumentImpl::Translate()
{
    WithLocation([&] { CTranslator::TranslateAttributeValues(m_document); });
}

std::wstring CDTMInformationDocumentImpl::GetXML() const
{
    if (!m_document)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    return m_document.Xml();
}

void CDTMInformationDocumentImpl::SetFdtVersion(unsigned long major, unsigned long minor, unsigned long release,
                                                unsigned long build)
{
    const auto set = [&](const wchar_t* name, unsigned long value) {
        CXMLUtilities::SetAttributeValue(m_document, L"//FDTVersion", name, CConversions::to_string(value));
    };
    WithLocation([&] {
        set(L"major", major);
        set(L"minor", minor);
        // For an older FDT version, release and build stay as the template has them, and
        // GetFdtVersion reports both as 0.
        if (RunsFdt121()) {
            set(L"release", release);
            set(L"build", build);
        }
    });
}

void CDTMInformationDocumentImpl::GetFdtVersion(unsigned long& major, unsigned long& minor, unsigned long& release,
                                                unsigned long& build) const
{
    const auto get = [&](const std::wstring& name) {
        return CConversions::to_ulong(CXMLUtilities::GetNodeValue(m_document, L"//FDTVersion/@" + name, false));
    };
    WithLocation([&] {
        major = get(L"major");
        minor = get(L"minor");
        release = RunsFdt121() ? get(L"release") : 0;
        build = RunsFdt121() ? get(L"build") : 0;
    });
}

void CDTMInformationDocumentImpl::SetVersionInformation(const std::wstring& name, const std::wstring& vendor,
                                                        const std::wstring& version, const std::wstring& date)
{
    const auto set = [&](const wchar_t* attribute, const std::wstring& value) {
        CXMLUtilities::SetAttributeValue(m_document, L"//DtmInfo/fdt:VersionInformation", attribute, value);
    };
    WithLocation([&] {
        set(L"name", name);
        set(L"vendor", vendor);
        set(L"version", version);
        set(L"date", date);
    });
}

void CDTMInformationDocumentImpl::AddSchemaPath(const std::wstring& busCategory, const std::wstring& path)
{
    WithLocation([&] {
        // New elements take the namespace of the root, so that they belong to the same schema as
        // the elements around them.
        const std::wstring uri = m_document.Root().NamespaceUri();
        xml::Node paths = m_document.Select(L"//DtmSchemaPaths");
        if (!paths) {
            paths = m_document.CreateElement(L"DtmSchemaPaths", uri);
            // The list names what must stay in front: the new element goes behind FDTVersion and
            // fdt:VersionInformation.
            CXMLUtilities::InsertChildBefore(m_document.Select(L"//DtmInfo"), paths,
                                             {L"FDTVersion", L"fdt:VersionInformation"});
        }
        const xml::Node entry = m_document.CreateElement(L"DtmSchemaPath", uri);
        entry.SetAttribute(L"fdt:busCategory", busCategory).SetAttribute(L"fdt:path", path);
        // With no predecessors named, the entry goes to the front. Adding A and then B gives the
        // order B, A.
        CXMLUtilities::InsertChildBefore(paths, entry, {});
    });
}

void CDTMInformationDocumentImpl::AddDeviceType(CDeviceType* deviceType)
{
    if (!deviceType)
        return;
    WithLocation([&] {
        // The clone has to be taken before Attach, which makes the device type forget its former
        // element. Append hands back the node as it stands in this document, and from then on the
        // setters of the device type change that node. Attach also clears its change flag.
        const xml::Node description = deviceType->GetNode();
        deviceType->Attach(m_document, m_document.Select(L"//DtmDeviceTypes").Append(description), m_status);
    });
}

int CDTMInformationDocumentImpl::GetDeviceTypeCount() const
{
    return WithLocation([&] { return static_cast<int>(m_document.SelectAll(L"//fdt:DtmDeviceType").size()); });
}

bool CDTMInformationDocumentImpl::GetDeviceType(int index, CDeviceType& deviceType) const
{
    return WithLocation([&] {
        const std::vector<xml::Node> elements = m_document.SelectAll(L"//DtmDeviceTypes/fdt:DtmDeviceType");
        // An index out of range leaves the device type as it was. ContainsDeviceType relies on
        // this false to end its loop.
        if (index < 0 || index >= std::ssize(elements))
            return false;
        deviceType.Attach(m_document, elements[index], m_status);
        return true;
    });
}

bool CDTMInformationDocumentImpl::ContainsDeviceType(const CDeviceType& deviceType) const
{
    CDeviceType entry;
    for (int index = 0; GetDeviceType(index, entry); ++index) {
        // Both values must match exactly: the same identifier under another name is a different
        // entry. Once there is an entry to compare with, the device type passed in must be
        // attached, or its getters throw NotInitialized.
        if (entry.GetDtmDevTypeID() == deviceType.GetDtmDevTypeID() &&
            entry.GetVerInfo_Name() == deviceType.GetVerInfo_Name())
            return true;
    }
    return false;
}

bool CDTMInformationDocumentImpl::RunsFdt121() const
{
    // Without a status the document is treated as older than 1.2.1.
    return m_status && m_status->GetFdtVersion() >= FdtVersion::V1_2_1;
}
