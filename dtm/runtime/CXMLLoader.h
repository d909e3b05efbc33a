// Loads every XML document of the DTM, validating it against the frame's FDT schemas when asked to.
#pragma once

#include "dtm/runtime/CNullNamespaceManager.h"

// Any thread may load. A text that does not parse or validate raises ErrorCode::InvalidXmlFormat with the parser's
// report as description. Without a schema cache a validating load traces a warning and only parses.
class CXMLLoader {
public:
    virtual ~CXMLLoader() = default;

    virtual xml::Document LoadFromString(const std::wstring& text, bool validate = false,
                                         const INamespaceManager& namespaces = CNullNamespaceManager()) = 0;
    virtual xml::Document LoadFromFile(const std::wstring& path, bool validate = false,
                                       const INamespaceManager& namespaces = CNullNamespaceManager()) = 0;
    // Without validation, for a text that is kept and written again: every text keeps its white space, and only one
    // that is nothing but white space is dropped. The DOM alone trims a text by its line ends, so that what it wrote
    // did not always read back as it was.
    virtual xml::Document LoadAsWritten(const std::wstring& text) = 0;
    // The name only serves the report. IsValid traces a warning where Validate throws.
    virtual void Validate(const std::wstring& name, const std::wstring& text, bool validate = true) = 0;
    virtual bool IsValid(const std::wstring& name, const std::wstring& text, bool validate = true) = 0;
    // Throws unless the document uses the namespace.
    virtual void CheckNamespace(const xml::Document& document, const std::wstring& uri) = 0;
    virtual std::wstring GetLastParseError() const = 0;

    // Adds every .xml file below the folder as "x-schema:" and its file name. True when one was new.
    virtual bool LoadSchemas(const std::wstring& folder) = 0;
    virtual com::Ptr<IXMLDOMSchemaCollection> GetSchemaCache() const = 0;
    virtual void SetSchemaCache(com::Ptr<IXMLDOMSchemaCollection> cache) = 0;
    // Forgets the last error and the schemas.
    virtual void Reset() = 0;
};

CXMLLoader& GetXMLLoader();
// Makes GetXMLLoader answer with another loader, until it is called with null. Tests use it to have documents
// rejected where the platform does not validate.
void SubstituteXMLLoader(CXMLLoader* loader);
