// The document that tells the frame what this DTM is and which device types it serves.
#pragma once

#include "common/xml/Document.h"

class CDeviceType;
class IDTMStatus;

class CDTMInformationDocumentImpl {
public:
    // Decides whether the parts that only FDT 1.2.1 knows are read and written.
    void SetDTMStatus(IDTMStatus* status) { m_status = status; }

    // The template is translated into the current language. A failed load leaves no document.
    void LoadTemplate(const std::wstring& text);
    void LoadTemplateFromFile(const std::wstring& path);
    xml::Document GetDocument() const { return m_document; }
    std::wstring GetXML() const;

    void SetFdtVersion(unsigned long major, unsigned long minor, unsigned long release, unsigned long build);
    void GetFdtVersion(unsigned long& major, unsigned long& minor, unsigned long& release, unsigned long& build) const;
    void SetVersionInformation(const std::wstring& name, const std::wstring& vendor, const std::wstring& version,
                               const std::wstring& date);
    // The newest stands first.
    void AddSchemaPath(const std::wstring& busCategory, const std::wstring& path);

    // Moves the description into this document, where the device type goes on working on it.
    void AddDeviceType(CDeviceType* deviceType);
    int GetDeviceTypeCount() const;
    // Attaches the device type to that entry, so that changes made through it appear in the document.
    bool GetDeviceType(int index, CDeviceType& deviceType) const;
    // By identifier and name.
    bool ContainsDeviceType(const CDeviceType& deviceType) const;

private:
    bool RunsFdt121() const;
    void Translate();

    xml::Document m_document;
    IDTMStatus* m_status = nullptr;
};
