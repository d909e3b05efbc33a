// An FDT parameter document: the DTM's own, filled from its owner, or one received from the frame or another DTM.
#pragma once

#include "common/xml/Document.h"
#include "dtm/runtime/FdtTypes.h"

class CBusInformation;
class IParameterDocumentOwner;

class CDTMParameterDocumentImpl {
public:
    // The owner may be null. A text is loaded as it stands; without one, the built-in template is.
    void Initialize(IParameterDocumentOwner* owner, const std::wstring& text = {});

    // A failed load leaves no document. Templates are the DTM's own and are translated into the current language;
    // a document from outside goes through LoadFromXML, which leaves its values alone.
    void LoadFromXML(const std::wstring& text);
    void LoadTemplate(const std::wstring& text);
    void LoadTemplateFromFile(const std::wstring& path);

    // Filled from the owner first, if there is one.
    std::wstring GetParameters();
    // Empty without a document.
    std::wstring GetXML() const;
    xml::Document GetDocument() const { return m_document; }

    DataSetState GetDataSetState() const;
    void SetDataSetState(DataSetState state);
    std::wstring GetTag() const;
    void SetTag(const std::wstring& tag);
    bool GetModifiedInDevice() const;
    void SetModifiedInDevice(bool modified);
    void GetBusInformation(CBusInformation& busInformation) const;
    void SetBusInformation(const CBusInformation& busInformation);
    bool HasExportedVariables() const;

private:
    void FillTemplate();
    void FillTag();
    void FillStorageState();
    void FillDeviceType();
    void FillChannels();
    void Translate();

    xml::Document m_document;
    IParameterDocumentOwner* m_owner = nullptr;
};
