/*
 * Wraps an MSXML document so that loading, error details, the root and new elements are reached
 * through one object. Create makes an empty document with its loading options set, and the parsing
 * functions fill such a document through LoadXml or LoadFile, then answer it, a null document or
 * an exception. The other methods work on the DOM through Dom, so they need a document that is not
 * null.
 */
#include "common/xml/Document.h"

#include "platform/com/Bstr.h"
#include "platform/com/CachedFactory.h"
#include "platform/com/Variant.h"

#include <stdexcept>

namespace xml {
namespace {

using com::Bstr;
using com::Check;

constexpr CLSID kDomDocument30 = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

// MSXML on Windows tells of a bad document only through the flag; Wine may fail the call as well.
bool IsLoaded(HRESULT result, VARIANT_BOOL flag)
{
    // Both signs are needed: a call can succeed and still leave the flag false for a malformed
    // text.
    return SUCCEEDED(result) && flag != VARIANT_FALSE;
}

} // namespace

// The base is initialised before the member, so Node takes its copy of the pointer before the move
// empties the parameter. Both then refer to the same DOM object.
Document::Document(com::Ptr<IXMLDOMDocument2> document) : Node(document), m_document(std::move(document)) {}

Document Document::Create()
{
    // Every HART exchange needs several documents, and looking the class up costs far more than parsing one.
    static const com::CachedFactory factory(kDomDocument30);
    const auto document = factory.Create<IXMLDOMDocument2>();
    // With asynchronous loading off, load returns only when the document is complete, so its flag
    // can be judged at once.
    Check(document->put_async(VARIANT_FALSE));
    Check(document->put_validateOnParse(VARIANT_FALSE));
    Check(document->put_resolveExternals(VARIANT_FALSE));
    return Document(document);
}

// The null document carries no error details. For those, call LoadXml on a document from Create
// and then LastParseError on that same document.
Document Document::TryParse(std::wstring_view text)
{
    const Document document = Create();
    return document.LoadXml(text) ? document : Document();
}

Document Document::Parse(std::wstring_view text)
{
    const Document document = TryParse(text);
    if (!document)
        throw std::runtime_error("The text is not well-formed XML");
    return document;
}

Document Document::ParseFile(std::wstring_view path)
{
    const Document document = Create();
    if (!document.LoadFile(path))
        throw std::runtime_error("The file cannot be read as XML");
    return document;
}

bool Document::LoadXml(std::wstring_view text) const
{
    // Starts as false so that a call that fails without writing the flag counts as not loaded.
    VARIANT_BOOL flag = VARIANT_FALSE;
    const HRESULT result = Dom().loadXML(Bstr(text), &flag);
    return IsLoaded(result, flag);
}

bool Document::LoadFile(std::wstring_view path) const
{
    VARIANT_BOOL flag = VARIANT_FALSE;
    const HRESULT result = Dom().load(com::Variant(path), &flag);
    return IsLoaded(result, flag);
}

ParseError Document::LastParseError() const
{
    com::Ptr<IXMLDOMParseError> error;
    Check(Dom().get_parseError(error.Out()));

    // Wine does not implement every field; those stay empty.
    const auto number = [&](auto get) {
        long value = 0;
        // Takes a pointer to one of the getters, so that a single lambda serves every numeric
        // field; a failed call gives 0.
        return SUCCEEDED(((*error).*get)(&value)) ? value : 0;
    };
    // The result of the call is not looked at: a getter that sets nothing leaves the string empty.
    const auto text = [&](auto get) {
        Bstr value;
        ((*error).*get)(value.Out());
        return value.Str();
    };
    using Error = IXMLDOMParseError;
    return {number(&Error::get_errorCode), number(&Error::get_line), number(&Error::get_linepos),
            number(&Error::get_filepos),   text(&Error::get_reason), text(&Error::get_srcText),
            text(&Error::get_url)};
}

// A document that has no root element yet gives a null node, which CreateElement allows for.
Node Document::Root() const
{
    com::Ptr<IXMLDOMElement> root;
    Check(Dom().get_documentElement(root.Out()));
    return Node(root);
}

Node Document::CreateElement(std::wstring_view name, std::wstring_view namespaceUri) const
{
    // Left without a namespace, the element would be written with its prefix undeclared again: xmlns:fdt="".
    std::wstring uri(namespaceUri);
    // Applies only to a prefixed name without a URI: "fdt:Item" gets the namespace that the root
    // has for fdt. While there is no root, as when the root itself is being created, the caller
    // has to pass the URI.
    if (const Node root = Root(); root && uri.empty() && name.find(L':') != name.npos)
        uri = root.NamespaceFor(name);
    com::Ptr<IXMLDOMNode> element;
    // createNode is used because, unlike createElement, it takes a namespace URI.
    Check(Dom().createNode(com::Variant(static_cast<long>(NODE_ELEMENT)), Bstr(name), Bstr(uri), element.Out()));
    return Node(element);
}

std::vector<std::wstring> Document::Namespaces() const
{
    com::Ptr<IXMLDOMSchemaCollection> namespaces;
    Check(Dom().get_namespaces(namespaces.Out()));
    long count = 0;
    // Without a collection the count stays 0, so the loop is skipped and the list is empty.
    if (namespaces)
        Check(namespaces->get_length(&count));

    std::vector<std::wstring> uris;
    for (long index = 0; index < count; ++index) {
        Bstr uri;
        Check(namespaces->get_namespaceURI(index, uri.Out()));
        uris.push_back(uri.Str());
    }
    return uris;
}

// The reference adds no COM reference of its own: it is good only while something, such as this
// Document, holds the object.
IXMLDOMDocument2& Document::Dom() const
{
    return *m_document;
}

} // namespace xml
