// An MSXML 3 document.
#pragma once

#include "common/xml/Node.h"

namespace xml {

struct ParseError {
    long code = 0;
    long line = 0;
    long linePosition = 0;
    long filePosition = 0;
    std::wstring reason;
    std::wstring sourceText;
    std::wstring url;
};

// The calling thread must have COM initialised.
class Document : public Node {
public:
    Document() = default;
    explicit Document(com::Ptr<IXMLDOMDocument2> document);

    // Empty and synchronous; it neither validates nor resolves anything external.
    static Document Create();
    // Both throw std::runtime_error for what cannot be read or is not well-formed.
    static Document Parse(std::wstring_view text);
    static Document ParseFile(std::wstring_view path);
    // A null document for a text that is not well-formed.
    static Document TryParse(std::wstring_view text);

    [[nodiscard]] bool LoadXml(std::wstring_view text) const;
    [[nodiscard]] bool LoadFile(std::wstring_view path) const;
    ParseError LastParseError() const;

    Node Root() const;
    // Not attached anywhere yet. Without a URI, a prefix means what it means in the root element.
    Node CreateElement(std::wstring_view name, std::wstring_view namespaceUri = {}) const;
    // The URIs of the namespaces that the document declares.
    std::vector<std::wstring> Namespaces() const;

    IXMLDOMDocument2& Dom() const;

private:
    com::Ptr<IXMLDOMDocument2> m_document;
};

} // namespace xml
