/*
 * Reads and edits one fdt:DtmDeviceType element inside an XML document. The element and its
 * document come in through LoadFromXML or Attach, and until then nearly every method throws
 * NotInitialized. Edits go straight into the attached document, which another object may share,
 * and set the change flag that Attach clears. New elements are created unattached and then put
 * where the schema's order wants them. Icons, bitmaps and documents count as decoration: a failure
 * in looking them up gives an empty answer.
 */
#include "dtm/documents/CDeviceType.h"

#include "common/CConversions.h"
#include "dtm/documents/CXMLComparer.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "platform/com/Variant.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// New elements need this namespace, or the fdt: paths in this class would not find them.
constexpr wchar_t kDataTypesSchema[] = L"x-schema:FDTDataTypesSchema.xml";

// The order in which the children of fdt:DtmDeviceType must stand. PlaceInSchemaOrder takes the
// names in front of an entry as its predecessors, so a new name has to be entered at its proper
// place.
constexpr const wchar_t* kChildOrder[] = {
    L"fdt:VersionInformation", L"fdt:SupportedLanguages", L"fdt:BusCategories",     L"fdt:DeviceIcon",
    L"fdt:DtmDocuments",       L"fdt:DeviceBitmap",       L"fdt:ClassificationIds", L"fdt:DataSetFormats",
};

// Ties a kind of document to its child element and to the attribute that holds the location.
// Reading and adding share the table, so both sides agree. File and Executable both use the
// attribute file; only the element name tells them apart.
struct DocumentForm {
    CDeviceType::DtmDocument::Kind kind;
    const wchar_t* element;
    const wchar_t* location;
};

constexpr DocumentForm kDocumentForms[] = {
    {CDeviceType::DtmDocument::Kind::File, L"fdt:DocumentFile", L"file"},
    {CDeviceType::DtmDocument::Kind::Url, L"fdt:DocumentUrl", L"url"},
    {CDeviceType::DtmDocument::Kind::Executable, L"fdt:DocumentExe", L"file"},
};

std::wstring ToText(CDeviceType::GraphicState state)
{
    // No state becomes an empty text, which is also what a picture without the attribute yields,
    // so the two match in PathOfPicture.
    return state ? DeviceGraphicStateToText(*state) : std::wstring();
}

void Prepend(const xml::Node& parent, const xml::Node& child)
{
    CXMLUtilities::InsertChild(parent, child, false, true);
}

std::wstring PathOfPicture(const std::vector<xml::Node>& pictures, CDeviceType::GraphicState state)
{
    // The first match wins; without one the path is empty.
    for (const xml::Node& picture : pictures) {
        if (picture.Attribute(L"deviceGraphicState") == ToText(state))
            return picture.Attribute(L"path");
    }
    return {};
}

std::wstring ToShortDate(const std::wstring& text)
{
    com::Variant date(text);
    // Converts the variant in place from text to date. A text that cannot be read as a date fails
    // here, and GetVerInfo_Date passes that failure on.
    com::Check(::VariantChangeType(&date, &date, 0, VT_DATE));
    SYSTEMTIME fields{};
    ::VariantTimeToSystemTime(date.date, &fields);
    wchar_t formatted[256] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &fields, nullptr, formatted, std::size(formatted));
    return formatted;
}

std::vector<xml::Node> Categories(const xml::Node& element, CommunicationType type)
{
    // Selects the categories that contain an entry of this type. One that has both entries,
    // supported and required, turns up for either type.
    return element.SelectAll(L".//fdt:BusCategory[fdt:CommunicationTypeEntry/@communicationType='" +
                             CommunicationTypeToText(type) + L"']");
}

std::wstring ProtocolsDocument(const std::vector<xml::Node>& categories, const Here& where = {})
{
    // A protocol document without a category is not built; the caller gets NoProtocols instead.
    if (categories.empty())
        throw CBaseException(where, ErrorCode::NoProtocols);
    std::wstring text = L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMProtocolsSchema.xml' "
                        L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:BusCategories>";
    for (const xml::Node& category : categories)
        text += category.Xml();
    return text + L"</fdt:BusCategories></FDT>";
}

/// For what is merely decoration: a failure is traced and answered with an empty value.
template <class Read>
auto OrEmpty(const Read& read, const Here& where = {})
{
    // Built before the attempt, so if read throws, an empty string or an empty optional is still
    // there to return.
    decltype(read()) value{};
    TraceFailures(
        {}, [&] { value = read(); }, where);
    return value;
}

} // namespace

CDeviceType::CDeviceType(const std::wstring& text, const IDTMStatus* status) : m_status(status)
{
    // The call is qualified because a constructor does not dispatch to derived classes. The flag
    // is set afterwards, since Attach has just cleared it and a newly made device type counts as
    // changed.
    CDeviceType::LoadFromXML(text);
    m_dirty = true;
}

void CDeviceType::LoadFromXML(const std::wstring& text)
{
    const Here here;
    Trace(LogLevel::LibraryTrace, {});
    const auto load = [&] {
        const xml::Document document = GetXMLLoader().LoadAsWritten(text);
        const xml::Node element = document.Select(L"//fdt:DtmDeviceType");
        if (!element)
            throw CBaseException(here, ErrorCode::InvalidXmlFormat, text);
        // Reached only when the element was found, so a refused text leaves the former element,
        // document and flag in place. The text may be a larger document; its first device type is
        // taken.
        Attach(document, element, m_status);
    };
    WithLocation(load, Here(L"CDeviceType::ReadFromXML"));
}

std::wstring CDeviceType::WriteToXML() const
{
    return Element().Xml();
}

void CDeviceType::CheckReadsBackAsWritten() const
{
    const Here here;
    const std::wstring written = WriteToXML();
    const auto readBack = [&] {
        const xml::Node element = GetXMLLoader().LoadAsWritten(written).Select(L"//fdt:DtmDeviceType");
        // The comparison is on the exact text, so any difference after reading back, even in
        // spacing, counts as a failure. The object itself is not changed.
        if (!element || element.Xml() != written)
            throw CBaseException(here, ErrorCode::InvalidXmlFormat, written);
    };
    WithLocation(readBack, Here(L"CDeviceType::CheckReadsBackAsWritten"));
}

void CDeviceType::Attach(const xml::Document& document, const xml::Node& element, const IDTMStatus* status)
{
    // Document and element must belong together, because CreateElement makes new nodes through the
    // document and they are then inserted under the element. The status is not owned and may be
    // null.
    m_document = document;
    m_element = element;
    m_status = status;
    m_dirty = false;
}

bool CDeviceType::IsEqual(const CDeviceType& other) const
{
    return CXMLComparer::IsEqual(m_element, other.m_element);
}

xml::Node CDeviceType::GetNode() const
{
    // A copy, so the caller can put it into another document without taking the element out of
    // this one.
    return Element().Clone();
}

const xml::Node& CDeviceType::Element(const Here& where) const
{
    // The check that the public methods pass through first; helpers that use m_element directly
    // depend on it.
    if (!m_element)
        throw CBaseException(where, ErrorCode::NotInitialized);
    return m_element;
}

// Reading.

std::wstring CDeviceType::OptionalValue(const std::wstring& path, const Here& where) const
{
    // The false makes the value optional: a missing attribute gives an empty text.
    return CXMLUtilities::GetNodeValue(Element(where), path, false);
}

std::wstring CDeviceType::GetVerInfo_Name() const
{
    // The name is required, unlike the vendor and the version.
    return CXMLUtilities::GetNodeValue(Element(), L"fdt:VersionInformation/@name", true);
}

std::wstring CDeviceType::GetVerInfo_Vendor() const
{
    return OptionalValue(L"fdt:VersionInformation/@vendor");
}

std::wstring CDeviceType::GetVerInfo_Version() const
{
    return OptionalValue(L"fdt:VersionInformation/@version");
}

std::wstring CDeviceType::GetVerInfo_Date(bool localised) const
{
    const xml::Node date = Element().Select(L"fdt:VersionInformation/@date");
    // A missing date has to return here, since an empty text cannot be converted to a date.
    if (!date)
        return {};
    return localised ? ToShortDate(date.Value()) : date.Value();
}

std::wstring CDeviceType::GetDeviceTypeInformation() const
{
    return OptionalValue(L"@deviceTypeInformation");
}

std::wstring CDeviceType::GetDeviceTypeInformationPath() const
{
    return OptionalValue(L"@deviceTypeInformationPath");
}

std::wstring CDeviceType::GetSubDeviceType() const
{
    return OptionalValue(L"@subDeviceType");
}

std::wstring CDeviceType::GetDtmDevTypeID() const
{
    return OptionalValue(L"@dtmDevTypeID");
}

std::uint32_t CDeviceType::GetManufacturerId() const
{
    return CConversions::to_ulong(OptionalValue(L"@manufacturerId"));
}

std::uint32_t CDeviceType::GetDeviceTypeId() const
{
    return CConversions::to_ulong(OptionalValue(L"@deviceTypeId"));
}

std::uint32_t CDeviceType::GetDtmDevTypeIDVersion() const
{
    return CConversions::to_ulong(OptionalValue(L"@dtmDevTypeIDVersion"));
}

std::wstring CDeviceType::GetCurrentDataSetFormat() const
{
    // Fetched outside OrEmpty, so that a device type without an element still throws, while a
    // failure in the lookup itself gives an empty text. The getters for icons, bitmaps and
    // documents do the same.
    const xml::Node& element = Element();
    return OrEmpty([&] { return element.TextAt(L".//fdt:DataSetFormats/fdt:Current/@dataSetID"); });
}

std::wstring CDeviceType::GetDeviceIcon(GraphicState state) const
{
    const xml::Node& element = Element();
    return OrEmpty([&] {
        const std::vector<xml::Node> icons = element.SelectAll(L".//fdt:DeviceIcon");
        // A single icon without a state serves for every state, so the lookup then asks for no
        // state. With two or more icons, or one that names a state, the requested state has to
        // match.
        const bool oneForAll = icons.size() == 1 && icons[0].Attribute(L"deviceGraphicState").empty();
        return PathOfPicture(icons, oneForAll ? std::nullopt : state);
    });
}

std::wstring CDeviceType::GetDeviceBitmap(GraphicState state) const
{
    const xml::Node& element = Element();
    // Bitmaps have no such fallback; the state must match.
    return OrEmpty([&] { return PathOfPicture(element.SelectAll(L".//fdt:DeviceBitmap"), state); });
}

std::optional<CDeviceType::DtmDocument> CDeviceType::GetDtmDocument(DocumentClassification classification,
                                                                    std::uint32_t language) const
{
    const xml::Node& element = Element();
    return OrEmpty([&]() -> std::optional<DtmDocument> {
        std::wstring test = L"@documentClassification='" + DocumentClassificationToText(classification) + L"'";
        // The language narrows the search only if it is not 0 and some document names one. For
        // language 9 the condition ends in "and @documentLanguageId='9'"; if documents have
        // languages but none has 9, nothing is found.
        if (language != 0 && element.Select(L".//fdt:DtmDocument[@documentLanguageId]"))
            test += L" and @documentLanguageId='" + std::to_wstring(language) + L"'";
        const xml::Node document = element.Select(L".//fdt:DtmDocument[" + test + L"]");
        for (const DocumentForm& form : kDocumentForms) {
            // Without a matching document the target stays empty for each form, and the loop runs
            // through to nullopt.
            if (const xml::Node target = document ? document.Select(form.element) : xml::Node())
                return DtmDocument{form.kind, document.Attribute(L"label"), target.Attribute(form.location),
                                   target.Attribute(L"parameters")};
        }
        return std::nullopt;
    });
}

std::wstring CDeviceType::ExtractSupportedProtocols() const
{
    return ProtocolsDocument(Categories(Element(), CommunicationType::Supported));
}

std::wstring CDeviceType::ExtractRequiredProtocols()
{
    // Collected before the loop adds its entries; afterwards, the categories completed there would
    // be found as well and listed twice.
    std::vector<xml::Node> categories = Categories(Element(), CommunicationType::Required);
    // A category that says nothing about its use counts as required. The entry is written into the
    // element itself, so a second call finds the category through the first query.
    for (const xml::Node& category : m_element.SelectAll(L".//fdt:BusCategory[not(fdt:CommunicationTypeEntry)]")) {
        AddCommunicationType(category, CommunicationType::Required);
        categories.push_back(category);
    }
    const std::wstring document = ProtocolsDocument(categories);
    // A document that the schema refuses is not returned.
    GetXMLLoader().Validate(Here(), document);
    return document;
}

// Setting attributes.

void CDeviceType::SetAttribute(const wchar_t* name, const std::wstring& value, const Here& where)
{
    Element(where).SetAttribute(name, value);
    m_dirty = true;
}

void CDeviceType::SetAttributeContained(const wchar_t* name, const std::wstring& value, const Here& where)
{
    // A missing element is raised to the caller, whereas a failure to set the attribute is only
    // traced and leaves the change flag as it was.
    Element(where);
    TraceFailures(
        {}, [&] { SetAttribute(name, value); }, where);
}

void CDeviceType::SetSubDeviceType(const std::wstring& subDeviceType)
{
    SetAttribute(L"subDeviceType", subDeviceType);
}

void CDeviceType::SetDeviceTypeId(std::uint32_t id)
{
    SetAttribute(L"deviceTypeId", std::to_wstring(id));
}

void CDeviceType::SetDtmDevTypeID(const std::wstring& id)
{
    SetAttributeContained(L"dtmDevTypeID", id);
}

void CDeviceType::SetDtmDevTypeIDVersion(std::int32_t version)
{
    SetAttributeContained(L"dtmDevTypeIDVersion", std::to_wstring(version));
}

void CDeviceType::SetDeviceTypeInformationFromString(const std::wstring& information)
{
    SetAttributeContained(L"deviceTypeInformation", information);
}

void CDeviceType::SetDeviceTypeInformationFromFile(const std::wstring& path)
{
    const Here here;
    Element();
    TraceFailures({}, [&] {
        std::ifstream file(std::filesystem::path(path), std::ios::binary);
        if (!file)
            throw CBaseException(here, ErrorCode::MissingFile);
        // Reads up to the first null character, so a plain text file comes in whole, with its line
        // ends as they are. An empty file yields nothing, and the former information stays.
        if (std::string content; std::getline(file, content, '\0'))
            SetAttribute(L"deviceTypeInformation", CStringUtilities::FromAnsi(content));
        // The path is stored only for versions above FDT 1.2. It is also set after an empty file,
        // but not after a missing one, as the exception skips it.
        if (m_status && m_status->GetFdtVersion() > FdtVersion::V1_2)
            SetAttribute(L"deviceTypeInformationPath", path);
    });
}

// Building elements.

xml::Node CDeviceType::CreateElement(const wchar_t* name, Attributes attributes) const
{
    // The element belongs to the document but has no parent yet; the caller has to insert it.
    const xml::Node element = m_document.CreateElement(name, kDataTypesSchema);
    for (const auto& [attribute, value] : attributes)
        element.SetAttribute(attribute, value);
    return element;
}

void CDeviceType::PlaceInSchemaOrder(const xml::Node& child)
{
    // For fdt:DtmDocuments the predecessors are fdt:VersionInformation, fdt:SupportedLanguages,
    // fdt:BusCategories and fdt:DeviceIcon. The child's own name is not among them, so a new icon
    // goes in front of the icons already there.
    const std::vector<std::wstring> predecessors(std::begin(kChildOrder), std::ranges::find(kChildOrder, child.Name()));
    CXMLUtilities::InsertChildBefore(m_element, child, predecessors);
}

xml::Node CDeviceType::FindOrCreate(const std::wstring& axis, const wchar_t* name)
{
    // The axis "./" looks at direct children, ".//" at any depth. Callers must have checked the
    // element with Element() before.
    xml::Node child = m_element.Select(axis + name);
    if (!child) {
        child = CreateElement(name);
        PlaceInSchemaOrder(child);
    }
    return child;
}

void CDeviceType::AddCommunicationType(const xml::Node& category, CommunicationType type)
{
    Prepend(category,
            CreateElement(L"fdt:CommunicationTypeEntry", {{L"communicationType", CommunicationTypeToText(type)}}));
}

void CDeviceType::SetVersionInfo(const std::wstring& name, const std::wstring& vendor, const std::wstring& version,
                                 const std::wstring& date)
{
    Element();
    WithLocation([&] {
        FindOrCreate(L"./", L"fdt:VersionInformation")
            .SetAttribute(L"name", name)
            .SetAttribute(L"vendor", vendor)
            .SetAttribute(L"version", version)
            .SetAttribute(L"date", date);
    });
    // Reached only if all attributes were set.
    m_dirty = true;
}

void CDeviceType::AddDeviceIcon(GraphicState state, const std::wstring& path)
{
    const xml::Node general = Element().Select(L".//fdt:DeviceIcon[not(@deviceGraphicState)]");
    // An icon with a state is always added, and since it lands in front, a second one for the same
    // state is the one GetDeviceIcon finds. An icon without a state instead takes over the
    // existing general one, whose path is replaced.
    if (state)
        PlaceInSchemaOrder(CreateElement(L"fdt:DeviceIcon", {{L"deviceGraphicState", ToText(state)}, {L"path", path}}));
    else if (general)
        general.SetAttribute(L"path", path);
    else
        PlaceInSchemaOrder(CreateElement(L"fdt:DeviceIcon", {{L"path", path}}));
    m_dirty = true;
}

void CDeviceType::AddDeviceBitmap(GraphicState state, const std::wstring& path)
{
    Element();
    PlaceInSchemaOrder(CreateElement(L"fdt:DeviceBitmap", {{L"deviceGraphicState", ToText(state)}, {L"path", path}}));
    m_dirty = true;
}

void CDeviceType::AddDtmDocument(DocumentClassification classification, std::uint32_t language,
                                 const DtmDocument& document)
{
    Element();
    const xml::Node entry =
        CreateElement(L"fdt:DtmDocument", {{L"label", document.label},
                                           {L"documentClassification", DocumentClassificationToText(classification)}});
    // Language 0 leaves the attribute out. Such a document is not found by a search for a language
    // as soon as another document names one.
    if (language != 0)
        entry.SetAttribute(L"documentLanguageId", std::to_wstring(language));
    for (const DocumentForm& form : kDocumentForms) {
        if (form.kind != document.kind)
            continue;
        // One row of the table fits the kind, so the entry gets a single target; the parameters
        // are written for an executable only.
        const xml::Node target = entry.Append(CreateElement(form.element, {{form.location, document.location}}));
        if (form.kind == DtmDocument::Kind::Executable)
            target.SetAttribute(L"parameters", document.parameters);
    }
    // Attached only when complete, so a failure while building leaves no half-filled entry in the
    // document.
    Prepend(FindOrCreate(L".//", L"fdt:DtmDocuments"), entry);
    m_dirty = true;
}

void CDeviceType::AddBusCategory(const std::wstring& protocolId, const std::wstring& name, Protocol use)
{
    Element();
    const xml::Node category =
        CreateElement(L"fdt:BusCategory", {{L"busCategory", protocolId}, {L"busCategoryName", name}});
    // SupportedAndRequired meets both conditions and gets two entries, which makes the category
    // appear in both protocol documents.
    if (use == Protocol::Required || use == Protocol::SupportedAndRequired)
        AddCommunicationType(category, CommunicationType::Required);
    if (use == Protocol::Supported || use == Protocol::SupportedAndRequired)
        AddCommunicationType(category, CommunicationType::Supported);
    Prepend(FindOrCreate(L".//", L"fdt:BusCategories"), category);
    m_dirty = true;
}

void CDeviceType::AddCurrentDataSetFormat(const std::wstring& id, const std::wstring& description)
{
    xml::Node current = Element().Select(L".//fdt:Current");
    const xml::Node formats = FindOrCreate(L".//", L"fdt:DataSetFormats");
    // An existing fdt:Current is reused and its values overwritten, so repeated calls still leave
    // one current format.
    if (!current) {
        current = CreateElement(L"fdt:Current");
        Prepend(formats, current);
    }
    current.SetAttribute(L"dataSetID", id).SetAttribute(L"description", description);
    m_dirty = true;
}

void CDeviceType::AddSupportedDataSetFormat(const std::wstring& id, DataSetFormatKind support,
                                            const std::wstring& description)
{
    const xml::Node formats = Element().Select(L".//fdt:DataSetFormats");
    // The container is not created here, because the current format has to be there first. Without
    // it the call is traced and changes nothing.
    if (!formats) {
        Trace(LogLevel::Error, {}, L"You should call CDeviceType::AddCurrentDataSetFormat first.");
        return;
    }
    // Appended at the end, and so behind fdt:Current, which is put at the front.
    formats.Append(CreateElement(
        L"fdt:Supported",
        {{L"dataSetID", id}, {L"levelOfSupport", DataSetFormatKindToText(support)}, {L"description", description}}));
    m_dirty = true;
}
