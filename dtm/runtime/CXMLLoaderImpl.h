// The XML loader over MSXML 3.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/TraceLocation.h"

// One lock guards the last error and the schema cache. The public methods that touch them take it,
// and the private helpers rely on their caller holding it. Documents are created anew for each
// load and not kept here.
class CXMLLoaderImpl : public CXMLLoader {
public:
    xml::Document LoadFromString(const std::wstring& text, bool validate = false,
                                 const INamespaceManager& namespaces = CNullNamespaceManager()) override;
    xml::Document LoadFromFile(const std::wstring& path, bool validate = false,
                               const INamespaceManager& namespaces = CNullNamespaceManager()) override;
    xml::Document LoadAsWritten(const std::wstring& text) override;
    void Validate(const std::wstring& name, const std::wstring& text, bool validate = true) override;
    bool IsValid(const std::wstring& name, const std::wstring& text, bool validate = true) override;
    void CheckNamespace(const xml::Document& document, const std::wstring& uri) override;
    std::wstring GetLastParseError() const override;

    bool LoadSchemas(const std::wstring& folder) override;
    com::Ptr<IXMLDOMSchemaCollection> GetSchemaCache() const override;
    void SetSchemaCache(com::Ptr<IXMLDOMSchemaCollection> cache) override;
    void Reset() override;

protected:
    // For a derived class's destructor, which runs before the members are destroyed. Takes no
    // lock, so no other thread may still use the loader.
    void AbandonSchemaCache();

private:
    xml::Document CreateDOMDocument(bool validate) const;
    void Parse(const xml::Document& document, const std::wstring& text, const Here& where = {});
    // Stores the report as the last error and returns it for the exception.
    std::wstring ReportParseError(const xml::Document& document);
    // Needs a schema cache that is not null; false for a name already held or a schema that
    // failed.
    bool AddSchema(const std::wstring& path);

    Threading::CCriticalSection m_lock;
    std::wstring m_lastError;
    com::Ptr<IXMLDOMSchemaCollection> m_schemaCache;
};
