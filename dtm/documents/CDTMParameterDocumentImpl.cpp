/*
 * Holds a parameter document as an XML tree and gives access to its values by XPath. With an
 * owner, GetParameters brings the tree up to date from the owner's status, device type and
 * channels before it returns the text; without one, it returns what was loaded. Initialize or one
 * of the load methods must come first. Elements that are replaced are removed and inserted again
 * at the place their order demands.
 */
#include "dtm/documents/CDTMParameterDocumentImpl.h"

#include "common/CConversions.h"
#include "dtm/documents/CBusInformation.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/ChannelReferences.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/documents/IParameterDocumentOwner.h"
#include "dtm/runtime/CTranslator.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "idl/Interfaces.h"

namespace {

// Carries what the fill steps address by path: the two state attributes, the tag, and a DtmDevice
// that takes the bus information and the channels. The attribute fdt:modifiedInDevice is not here,
// because FillTemplate adds it only from FDT 1.2.1 on.
constexpr wchar_t kTemplate[] = L"<?xml version='1.0' ?>\n"
                                L"<FDT xmlns='x-schema:DTMParameterSchema.xml' "
                                L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'\n"
                                L" fdt:storageState='persistent' fdt:dataSetState='default' >\n"
                                L"<fdt:DtmDeviceType>\n"
                                L"</fdt:DtmDeviceType>\n"
                                L"<DtmDevice fdt:tag=''>\n"
                                L"</DtmDevice>\n"
                                L"</FDT>\n";

constexpr wchar_t kDataSetStatePath[] = L"//FDT/@fdt:dataSetState";
constexpr wchar_t kTagPath[] = L"//FDT/DtmDevice/@fdt:tag";

// Used ahead of an insertion, so that a second fill replaces the element of the first instead of
// adding another. Without a match nothing happens.
void RemoveFirst(const xml::Document& document, std::wstring_view path)
{
    if (const xml::Node node = document.Select(path))
        node.Remove();
}

} // namespace

void CDTMParameterDocumentImpl::Initialize(IParameterDocumentOwner* owner, const std::wstring& text)
{
    // Only the pointer is kept, so the owner must live as long as GetParameters may be called.
    m_owner = owner;
    if (text.empty())
        LoadTemplate(kTemplate);
    else
        LoadFromXML(text);
}

void CDTMParameterDocumentImpl::LoadFromXML(const std::wstring& text)
{
    // If the load throws, the assignment below does not happen and the document stays empty.
    m_document = {};
    m_document = WithLocation([&] { return GetXMLLoader().LoadFromString(text); });
}

void CDTMParameterDocumentImpl::LoadTemplate(const std::wstring& text)
{
    WithLocation([&] {
        LoadFromXML(text);
        Translate();
    });
}

void CDTMParameterDocumentImpl::LoadTemplateFromFile(const std::wstring& path)
{
    m_document = {};
    WithLocation([&] {
        m_document = GetXMLLoader().LoadFromFile(path);
        Translate();
    });
}

void CDTMParameterDocumentImpl::Translate()
{
    WithLocation([&] { CTranslator::TranslateAttributeValues(m_document); });
}

std::wstring CDTMParameterDocumentImpl::GetParameters()
{
    return WithLocation([&] {
        // Filling is repeated on each call, so the text follows the present state of the owner.
        // Without a document, this path throws NotInitialized, while the path without an owner
        // returns an empty text.
        if (m_owner)
            FillTemplate();
        return GetXML();
    });
}

std::wstring CDTMParameterDocumentImpl::GetXML() const
{
    return m_document ? m_document.Xml() : std::wstring();
}

DataSetState CDTMParameterDocumentImpl::GetDataSetState() const
{
    return DataSetStateFromText(CXMLUtilities::GetNodeValue(m_document, kDataSetStatePath, false));
}

void CDTMParameterDocumentImpl::SetDataSetState(DataSetState state)
{
    CXMLUtilities::SetNodeValue(m_document, kDataSetStatePath, DataSetStateToText(state));
}

std::wstring CDTMParameterDocumentImpl::GetTag() const
{
    return CXMLUtilities::GetNodeValue(m_document, kTagPath, false);
}

void CDTMParameterDocumentImpl::SetTag(const std::wstring& tag)
{
    CXMLUtilities::SetNodeValue(m_document, kTagPath, tag);
}

bool CDTMParameterDocumentImpl::GetModifiedInDevice() const
{
    return CConversions::to_bool(CXMLUtilities::GetNodeValue(m_document, L"//FDT/@fdt:modifiedInDevice", false));
}

void CDTMParameterDocumentImpl::SetModifiedInDevice(bool modified)
{
    CXMLUtilities::SetAttributeValue(m_document, L"//FDT", L"fdt:modifiedInDevice", CConversions::to_string(modified));
}

void CDTMParameterDocumentImpl::GetBusInformation(CBusInformation& busInformation) const
{
    // The whole document is passed on as text, because Parse finds the BusInformation element by
    // itself.
    busInformation.Parse(GetXML());
}

void CDTMParameterDocumentImpl::SetBusInformation(const CBusInformation& busInformation)
{
    // Built before the old element is removed, so that a failure here leaves the document
    // unchanged.
    const xml::Node element = busInformation.GetNode();
    RemoveFirst(m_document, L"//BusInformation");
    // The new element goes behind fdt:ChannelReferences if there are some, otherwise to the front
    // of DtmDevice.
    CXMLUtilities::InsertChildBefore(m_document.Select(L"//DtmDevice"), element, {L"fdt:ChannelReferences"});
}

bool CDTMParameterDocumentImpl::HasExportedVariables() const
{
    return static_cast<bool>(m_document.Select(L"/FDT/DtmDevice/ExportedVariables"));
}

void CDTMParameterDocumentImpl::FillTemplate()
{
    // Needs an owner; GetParameters checks for one before it calls.
    const IDTMStatus& status = m_owner->GetStatus();
    Trace(LogLevel::LibraryTrace, status.GetTag());
    if (!m_document)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    WithLocation([&] {
        FillTag();
        FillStorageState();
        SetDataSetState(status.GetDataSetState());
        FillDeviceType();
        FillChannels();
        // For an older FDT version the attribute is left alone.
        if (status.GetFdtVersion() >= FdtVersion::V1_2_1)
            SetModifiedInDevice(status.IsModifiedInDevice());
        // Comes last, so that the owner sees a filled document and none of the steps above
        // overwrites its changes, which are part of the text returned.
        m_owner->Callback_GetParameters(*this);
    });
}

void CDTMParameterDocumentImpl::FillTag()
{
    WithLocation([&] { SetTag(m_owner->GetStatus().GetTag()); });
}

void CDTMParameterDocumentImpl::FillStorageState()
{
    WithLocation([&] {
        // Unsaved changes make the data set transient; without them it is persistent.
        CXMLUtilities::SetNodeValue(m_document, L"//FDT/@fdt:storageState",
                                    m_owner->IsDataSetDirty() ? L"transient" : L"persistent");
    });
}

void CDTMParameterDocumentImpl::FillDeviceType()
{
    WithLocation([&] {
        // The description is fetched before the old one is removed, and is then put in front of
        // the other children of FDT, ahead of DtmDevice.
        const xml::Node description = m_owner->GetDeviceType().GetNode();
        RemoveFirst(m_document, L"//fdt:DtmDeviceType");
        CXMLUtilities::InsertChildBefore(m_document.Select(L"//FDT"), description, {});
    });
}

void CDTMParameterDocumentImpl::FillChannels()
{
    WithLocation([&] {
        // Removed even if the owner has no channel collection, so references from an earlier fill
        // do not stay behind.
        RemoveFirst(m_document, L"//DtmDevice/fdt:ChannelReferences");
        if (const auto channels = m_owner->GetChannelCollection())
            AddChannelReferences(m_document, *channels);
    });
}
