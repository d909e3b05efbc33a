// Reads and builds the FDT description of a device type: its identifiers, version, protocols, pictures and documents.
#pragma once

#include "common/xml/Document.h"
#include "dtm/runtime/FdtTypes.h"
#include "dtm/runtime/IPersistence.h"
#include "dtm/runtime/TraceLocation.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

class IDTMStatus;

// Copies share one element. Every operation that needs the element throws NotInitialized while there is none.
class CDeviceType : public IPersistence {
public:
    // Empty for a picture that serves every state.
    using GraphicState = std::optional<DeviceGraphicState>;

    enum class Protocol {
        Supported,
        Required,
        SupportedAndRequired,
        Unspecified,
    };

    struct DtmDocument {
        enum class Kind {
            File,
            Url,
            Executable,
        };

        Kind kind = Kind::File;
        std::wstring label;
        std::wstring location;
        // Only an executable has any.
        std::wstring parameters = {};
    };

    CDeviceType() = default;
    CDeviceType(const std::wstring& text, const IDTMStatus* status);

    // Takes the first fdt:DtmDeviceType of the text; a failure changes nothing.
    void LoadFromXML(const std::wstring& text) override;
    std::wstring WriteToXML() const override;
    // Throws InvalidXmlFormat unless what WriteToXML gives is read back as the same element. The DOM takes some names
    // that are not namespace-well-formed, such as one with two prefixes, and writes them otherwise than it read
    // them: a data set holding such a device type would change with every DTM that loads it.
    void CheckReadsBackAsWritten() const;
    bool IsDirty() const override { return m_dirty; }
    void ClearDirty() override { m_dirty = false; }

    // Becomes a view of an element of another document: changes go into that document.
    void Attach(const xml::Document& document, const xml::Node& element, const IDTMStatus* status);
    bool IsInitialized() const { return static_cast<bool>(m_element); }
    void CopyTo(CDeviceType& other) const { other = *this; }
    bool IsEqual(const CDeviceType& other) const;
    // A deep copy of the element.
    xml::Node GetNode() const;

    // Throws InvalidXPath when there is no name; the other texts are empty when they are absent.
    std::wstring GetVerInfo_Name() const;
    std::wstring GetVerInfo_Vendor() const;
    std::wstring GetVerInfo_Version() const;
    std::wstring GetVerInfo_Date(bool localised = false) const;
    std::wstring GetDeviceTypeInformation() const;
    std::wstring GetDeviceTypeInformationPath() const;
    std::wstring GetSubDeviceType() const;
    std::wstring GetDtmDevTypeID() const;
    std::wstring GetCurrentDataSetFormat() const;
    std::wstring GetDeviceIcon(GraphicState state) const;
    std::wstring GetDeviceBitmap(GraphicState state) const;
    // Language 0 stands for any language.
    std::optional<DtmDocument> GetDtmDocument(DocumentClassification classification, std::uint32_t language) const;

    // These throw when the attribute is absent or no number.
    std::uint32_t GetManufacturerId() const;
    std::uint32_t GetDeviceTypeId() const;
    std::uint32_t GetDtmDevTypeIDVersion() const;

    // FDT protocol documents; both throw NoProtocols when no bus category qualifies.
    std::wstring ExtractSupportedProtocols() const;
    // A category that does not say how it is used counts as required, and is marked so.
    std::wstring ExtractRequiredProtocols();

    void SetSubDeviceType(const std::wstring& subDeviceType);
    void SetDeviceTypeId(std::uint32_t id);
    void SetDtmDevTypeID(const std::wstring& id);
    void SetDtmDevTypeIDVersion(std::int32_t version);
    void SetDeviceTypeInformationFromString(const std::wstring& information);
    void SetDeviceTypeInformationFromFile(const std::wstring& path);
    void SetVersionInfo(const std::wstring& name, const std::wstring& vendor, const std::wstring& version,
                        const std::wstring& date);

    // New elements go where the FDT schema wants them.
    void AddDeviceIcon(GraphicState state, const std::wstring& path);
    void AddDeviceBitmap(GraphicState state, const std::wstring& path);
    void AddDtmDocument(DocumentClassification classification, std::uint32_t language, const DtmDocument& document);
    void AddBusCategory(const std::wstring& protocolId, const std::wstring& name, Protocol use);
    void AddCurrentDataSetFormat(const std::wstring& id, const std::wstring& description);
    // Does nothing before AddCurrentDataSetFormat.
    void AddSupportedDataSetFormat(const std::wstring& id, DataSetFormatKind support, const std::wstring& description);

private:
    using Attributes = std::initializer_list<std::pair<const wchar_t*, std::wstring>>;

    const xml::Node& Element(const Here& where = {}) const;
    std::wstring OptionalValue(const std::wstring& path, const Here& where = {}) const;
    void SetAttribute(const wchar_t* name, const std::wstring& value, const Here& where = {});
    void SetAttributeContained(const wchar_t* name, const std::wstring& value, const Here& where = {});

    xml::Node CreateElement(const wchar_t* name, Attributes attributes = {}) const;
    void PlaceInSchemaOrder(const xml::Node& child);
    xml::Node FindOrCreate(const std::wstring& axis, const wchar_t* name);
    void AddCommunicationType(const xml::Node& category, CommunicationType type);

    xml::Document m_document;
    xml::Node m_element;
    bool m_dirty = true;
    const IDTMStatus* m_status = nullptr;
};
