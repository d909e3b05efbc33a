/*
 * Loads XML texts and files into fresh MSXML documents, validating them against one shared schema
 * cache when asked. A load takes the lock, creates and configures a document, parses it, then lets
 * the namespace manager or the blank-text pass work on the result. LoadSchemas or SetSchemaCache
 * must supply the cache before a load that is to validate; Reset drops it. A refused document
 * leaves its report in the last error and in the exception, which Validate rethrows under a name
 * and IsValid turns into false.
 */
#include "dtm/runtime/CXMLLoaderImpl.h"

#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr CLSID kSchemaCache30 = {0xF5078F34, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

xml::Document CreateEmptyDocument()
{
    try {
        return xml::Document::Create();
    } catch (const com::Error&) {
        // A caller sees only CBaseException for a COM failure here, placed at the method that
        // asked for the document.
        throw CBaseException(Here(L"CXMLLoaderImpl::CreateDOMDocument"), ErrorCode::ComObjectCreationFailed,
                             L"CLSID_DOMDocument30");
    }
}

std::wstring ValidationReport(const std::wstring& name, const CBaseException& failure)
{
    return L"XML validation at -->" + name + L"<-- failed!\n" + failure.GetDescription();
}

void CollectSchemaFiles(const std::filesystem::path& folder, std::vector<std::wstring>& files)
{
    std::error_code error;
    // With an error code, a folder that cannot be opened and an increment that fails both give the
    // end iterator, so an unreadable folder shortens the list and throws nothing.
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::wstring name = entry->path().filename();
        if (name.starts_with(L'.'))
            continue;
        if (entry->is_directory(error))
            CollectSchemaFiles(entry->path(), files);
        else if (CStringUtilities::ToLower(name).ends_with(L".xml"))
            files.push_back(entry->path());
    }
}

// Asks by name: the cache's own get hands out a schema object, which Wine cannot make of an XDR schema.
bool HoldsSchema(IXMLDOMSchemaCollection& cache, const std::wstring& uri)
{
    long count = 0;
    com::Check(cache.get_length(&count));
    for (long index = 0; index < count; ++index) {
        com::Bstr held;
        com::Check(cache.get_namespaceURI(index, held.Out()));
        if (held.Str() == uri)
            return true;
    }
    return false;
}

bool IsBlankText(const xml::Node& node)
{
    DOMNodeType type = NODE_INVALID;
    com::Check(node.Get()->get_nodeType(&type));
    // An empty text also gives npos and counts as blank. A CDATA section has another node type and
    // stays, as does a text with just a no-break space.
    return type == NODE_TEXT && node.Value().find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

// Without recursion: a damaged document may nest deeper than the stack reaches.
void DropBlankTexts(const xml::Node& root)
{
    std::vector<xml::Node> pending{root};
    while (!pending.empty()) {
        // Moved off the stack before its children are pushed, since push_back may reallocate the
        // vector.
        const xml::Node parent = std::move(pending.back());
        pending.pop_back();
        for (const xml::Node& child : parent.Children()) {
            if (child.IsElement())
                pending.push_back(child);
            else if (IsBlankText(child))
                child.Remove();
        }
    }
}

} // namespace

xml::Document CXMLLoaderImpl::LoadFromString(const std::wstring& text, bool validate,
                                             const INamespaceManager& namespaces)
{
    // Held for the whole load: CreateDOMDocument reads the schema cache and Parse may write the
    // last error, and neither locks for itself.
    CAutoLock lock(m_lock);
    const xml::Document document = CreateDOMDocument(validate);
    Parse(document, text);
    namespaces.Apply(document);
    return document;
}

xml::Document CXMLLoaderImpl::LoadAsWritten(const std::wstring& text)
{
    CAutoLock lock(m_lock);
    const xml::Document document = CreateDOMDocument(false);
    // Has to precede the parse, which decides what white space is kept. Of "<a> x </a>" the text "
    // x " survives whole, while a bare line break between two elements is kept here and then
    // removed by DropBlankTexts.
    com::Check(document.Dom().put_preserveWhiteSpace(VARIANT_TRUE));
    Parse(document, text);
    DropBlankTexts(document);
    return document;
}

xml::Document CXMLLoaderImpl::LoadFromFile(const std::wstring& path, bool validate, const INamespaceManager& namespaces)
{
    CAutoLock lock(m_lock);
    const xml::Document document = CreateDOMDocument(validate);
    if (!document.LoadFile(path))
        throw CBaseException(Here(), ErrorCode::InvalidXmlFormat, ReportParseError(document));
    namespaces.Apply(document);
    return document;
}

void CXMLLoaderImpl::Validate(const std::wstring& name, const std::wstring& text, bool validate)
{
    try {
        LoadFromString(text, validate);
    } catch (...) {
        // Every failure leaves as InvalidXmlFormat, even one of creating the COM object; its own
        // description follows the name in the report.
        throw CBaseException(Here(), ErrorCode::InvalidXmlFormat, ValidationReport(name, CurrentException()));
    }
}

bool CXMLLoaderImpl::IsValid(const std::wstring& name, const std::wstring& text, bool validate)
{
    try {
        LoadFromString(text, validate);
        return true;
    } catch (...) {
        // Any exception counts as not valid, so false may also mean that no document could be
        // created.
        const CBaseException failure = CurrentException();
        Trace(LogLevel::Warning, {}, failure.GetErrorText(), ValidationReport(name, failure));
        return false;
    }
}

void CXMLLoaderImpl::CheckNamespace(const xml::Document& document, const std::wstring& uri)
{
    // Compares the whole URI, case included. Uses nothing but its arguments and so needs no lock.
    if (std::ranges::count(document.Namespaces(), uri) == 0)
        throw CBaseException(Here(), ErrorCode::InvalidXmlFormat, uri);
}

std::wstring CXMLLoaderImpl::GetLastParseError() const
{
    CAutoLock lock(m_lock);
    return m_lastError;
}

bool CXMLLoaderImpl::LoadSchemas(const std::wstring& folder)
{
    std::vector<std::wstring> files;
    // The disk is searched before the lock is taken, so that loads on other threads need not wait
    // for it. An empty name means the current directory.
    CollectSchemaFiles(folder.empty() ? L"." : folder, files);

    CAutoLock lock(m_lock);
    m_lastError.clear();
    if (!m_schemaCache)
        CoCreateInstance(kSchemaCache30, nullptr, CLSCTX_ALL, __uuidof(IXMLDOMSchemaCollection),
                         m_schemaCache.OutVoid());
    // Counts instead of stopping at the first success, because AddSchema does the adding: with
    // three files of which one is held already, the other two are both tried, and 2 > 0 gives
    // true. Without a cache no file is tried.
    return m_schemaCache && std::ranges::count_if(files, [&](const auto& file) { return AddSchema(file); }) > 0;
}

com::Ptr<IXMLDOMSchemaCollection> CXMLLoaderImpl::GetSchemaCache() const
{
    CAutoLock lock(m_lock);
    return m_schemaCache;
}

void CXMLLoaderImpl::SetSchemaCache(com::Ptr<IXMLDOMSchemaCollection> cache)
{
    CAutoLock lock(m_lock);
    m_schemaCache = std::move(cache);
}

void CXMLLoaderImpl::Reset()
{
    CAutoLock lock(m_lock);
    m_lastError.clear();
    m_schemaCache.Reset();
}

void CXMLLoaderImpl::AbandonSchemaCache()
{
    // Detach gives up the pointer without releasing it, so the member's destructor finds null and
    // makes no COM call.
    static_cast<void>(m_schemaCache.Detach());
}

xml::Document CXMLLoaderImpl::CreateDOMDocument(bool validate) const
{
    const xml::Document document = CreateEmptyDocument();
    if (!validate)
        return document;
    // These properties steer the parse, so they are set while the document is still empty.
    com::Check(document.Dom().put_resolveExternals(VARIANT_TRUE));
    if (m_schemaCache) {
        com::Check(document.Dom().put_validateOnParse(VARIANT_TRUE));
        com::Check(document.Dom().putref_schemas(com::Variant(static_cast<IDispatch*>(m_schemaCache.Get()))));
    } else {
        Trace(LogLevel::Warning, {}, L"XML validation not possible. Schema cache is not available yet!");
    }
    return document;
}

void CXMLLoaderImpl::Parse(const xml::Document& document, const std::wstring& text, const Here& where)
{
    if (!document.LoadXml(text))
        throw CBaseException(where, ErrorCode::InvalidXmlFormat, ReportParseError(document));
}

std::wstring CXMLLoaderImpl::ReportParseError(const xml::Document& document)
{
    // Cleared first, so that a throw while the error is read leaves no older report behind. A
    // later successful load does not clear it.
    m_lastError.clear();
    const xml::ParseError error = document.LastParseError();
    // The labels take 54 characters, the code at most 8 hex digits and three 32-bit numbers at
    // most 11 each: 95 and the terminator fit. Texts of unknown length are appended as strings
    // instead.
    wchar_t numbers[128];
    std::swprintf(numbers, std::size(numbers), L"Error #: %lx\n Line #: %ld\n LinePos #: %ld\n Position in File #: %ld",
                  static_cast<unsigned long>(error.code), error.line, error.linePosition, error.filePosition);
    const auto line = [](const wchar_t* label, const std::wstring& text) { return text.empty() ? text : label + text; };
    m_lastError = numbers + line(L"\n Reason in File #: ", error.reason) +
                  line(L"\n Source Text #: ", error.sourceText) + line(L"\n Document URL #: ", error.url);
    return m_lastError;
}

bool CXMLLoaderImpl::AddSchema(const std::wstring& path)
{
    // A frame may name its folder with forward slashes; the key is still the file name alone.
    const std::wstring uri = L"x-schema:" + std::filesystem::path(path).filename().wstring();
    // The first file of a name wins: "a/User.xml" and "b/User.xml" both give "x-schema:User.xml",
    // and the second is passed over.
    if (HoldsSchema(*m_schemaCache, uri))
        return false;
    const auto add = [&] { com::Check(m_schemaCache->add(com::Bstr(uri), com::Variant(path))); };
    // A schema that is refused is traced and its path logged, and the remaining files still get
    // their turn.
    const bool added = TraceFailures({}, [&] { WithLocation(add); });
    if (!added)
        GetLogger().Write(path);
    return added;
}
