// A counted reference to a node of an MSXML document, with the operations that both components need.
#pragma once

#include "platform/com/Ptr.h"

#include <msxml2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// MinGW's msxml2.h gives these interfaces no identifier for __uuidof.
__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933bf95, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933bf86, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
__CRT_UUID_DECL(IXMLDOMSchemaCollection, 0x373984c8, 0xb845, 0x449b, 0x91, 0xe7, 0x45, 0xac, 0x83, 0x03, 0x6a, 0xde)

namespace xml {

class Document;
class Element;

// Copies refer to the same node. A null node tests false; any operation on it throws com::Error (E_POINTER), as does
// every failure of the DOM with its own result.
//
// Paths are XSL patterns: names match as written, prefix included, whatever the default namespace, and positions
// count from 0. Never paste outside text into a path: select the candidates and compare in code.
class Node {
public:
    Node() = default;
    explicit Node(com::Ptr<IXMLDOMNode> node) : m_node(std::move(node)) {}

    explicit operator bool() const { return Get() != nullptr; }
    IXMLDOMNode* Get() const { return m_node.Get(); }

    // The first match, or a null node.
    Node Select(std::wstring_view path) const;
    std::vector<Node> SelectAll(std::wstring_view path) const;
    // The value of the first attribute, or the text of the first element, that matches; empty without a match.
    std::wstring TextAt(std::wstring_view path) const;

    // As written, with its prefix.
    std::wstring Name() const;
    std::wstring BaseName() const;
    std::wstring NamespaceUri() const;
    // The namespace that an element of that name would have inside this one.
    std::wstring NamespaceFor(std::wstring_view name) const;
    bool IsElement() const;
    // Of an attribute or a text node; an element has none and throws.
    std::wstring Value() const;
    void SetValue(std::wstring_view value) const;
    // The text content, without the white space around it.
    std::wstring Text() const;
    void SetText(std::wstring_view text) const;
    std::wstring Xml() const;

    // Attributes go by their name as written.
    std::optional<std::wstring> FindAttribute(std::wstring_view name) const;
    // Empty when it is missing.
    std::wstring Attribute(std::wstring_view name) const;
    // Creates it when it is missing. The DOM escapes the value.
    const Node& SetAttribute(std::wstring_view name, std::wstring_view value) const;
    void RemoveAttribute(std::wstring_view name) const;
    // Without the declaration of the default namespace.
    std::vector<Node> Attributes() const;

    Node Parent() const;
    std::vector<Node> Children() const;
    std::vector<Node> ChildElements() const;
    // A document is its own owner.
    Document OwnerDocument() const;

    // These three return the child. One that comes from another document should be a Clone.
    Node Append(const Node& child) const;
    // A null sibling appends.
    Node InsertBefore(const Node& child, const Node& sibling) const;
    // A new last child, in the namespace that its name has here.
    Node AppendElement(std::wstring_view name) const;
    void ReplaceWith(const Node& replacement) const;
    void Remove() const;
    // Takes the attributes of a plain element, in place of any of the same name, and appends copies of its children.
    const Node& Merge(const Element& element) const;
    // A deep copy without a parent.
    Node Clone() const;

private:
    IXMLDOMNode& Dom() const;
    Node AttributeNode(std::wstring_view name) const;

    com::Ptr<IXMLDOMNode> m_node;
};

} // namespace xml
