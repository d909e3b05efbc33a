#include "common/xml/Node.h"

#include "common/xml/Document.h"
#include "common/xml/Escape.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

#include <cwchar>
#include <cwctype>
#include <set>

namespace xml {
namespace {

using com::Bstr;
using com::Check;
using DomNode = com::Ptr<IXMLDOMNode>;

// The prefixes of the attributes that a path names.
std::set<std::wstring> AttributePrefixes(std::wstring_view path)
{
    std::set<std::wstring> prefixes;
    for (std::size_t at = path.find(L'@'); at != path.npos; at = path.find(L'@', at + 1)) {
        std::size_t end = at + 1;
        while (end < path.size() && (std::iswalnum(path[end]) || std::wcschr(L"_-.", path[end])))
            ++end;
        if (end > at + 1 && path.substr(end).starts_with(L':'))
            prefixes.emplace(path.substr(at + 1, end - at - 1));
    }
    return prefixes;
}

// The prefix's declaration as the serialised XML has it; one that matches nothing when it has none.
std::wstring DeclarationOf(const std::wstring& prefix, const std::wstring& xml)
{
    const std::wstring start = L"xmlns:" + prefix + L"=\"";
    const std::size_t found = xml.find(start);
    if (found == xml.npos)
        return start + L"urn:undeclared\"";
    return xml.substr(found, xml.find(L'"', found + start.size()) + 1 - found);
}

// Windows matches the prefix of an attribute in a path as written. Wine resolves it as a namespace and fails unless
// the query declares it, so there the query is repeated with the document's own declarations.
template <class Result>
com::Ptr<Result> Query(IXMLDOMNode& node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*select)(BSTR, Result**),
                       std::wstring_view path)
{
    com::Ptr<Result> result;
    if (SUCCEEDED((node.*select)(Bstr(path), result.Out())))
        return result;

    const Node context(&node);
    const Document document = context.OwnerDocument();
    const Bstr property(L"SelectionNamespaces");
    com::Variant declared;
    Check(document.Dom().getProperty(property, declared.Out()));

    const std::wstring xml = context.Xml() + document.Xml();
    std::wstring declarations = declared.Str();
    for (const std::wstring& prefix : AttributePrefixes(path))
        if (declarations.find(L"xmlns:" + prefix + L'=') == declarations.npos)
            declarations += L' ' + DeclarationOf(prefix, xml);

    Check(document.Dom().setProperty(property, com::Variant(declarations)));
    const HRESULT selected = (node.*select)(Bstr(path), result.Out());
    Check(document.Dom().setProperty(property, com::Variant(declared.Str())));
    Check(selected);
    return result;
}

std::wstring ReadText(IXMLDOMNode& node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*get)(BSTR*))
{
    Bstr text;
    Check((node.*get)(text.Out()));
    return text.Str();
}

template <class Collection>
std::vector<Node> ToVector(const com::Ptr<Collection>& collection)
{
    long count = 0;
    if (collection)
        Check(collection->get_length(&count));
    std::vector<Node> nodes;
    nodes.reserve(count);
    for (long index = 0; index < count; ++index) {
        DomNode node;
        Check(collection->get_item(index, node.Out()));
        nodes.emplace_back(std::move(node));
    }
    return nodes;
}

} // namespace

IXMLDOMNode& Node::Dom() const
{
    return *m_node;
}

Node Node::Select(std::wstring_view path) const
{
    return Node(Query(Dom(), &IXMLDOMNode::selectSingleNode, path));
}

std::vector<Node> Node::SelectAll(std::wstring_view path) const
{
    return ToVector(Query(Dom(), &IXMLDOMNode::selectNodes, path));
}

std::wstring Node::TextAt(std::wstring_view path) const
{
    const Node found = Select(path);
    if (!found)
        return {};
    return found.IsElement() ? found.Text() : found.Value();
}

std::wstring Node::Name() const
{
    return ReadText(Dom(), &IXMLDOMNode::get_nodeName);
}

std::wstring Node::BaseName() const
{
    const std::wstring name = Name();
    return name.substr(name.find(L':') + 1);
}

std::wstring Node::NamespaceUri() const
{
    return ReadText(Dom(), &IXMLDOMNode::get_namespaceURI);
}

bool Node::IsElement() const
{
    DOMNodeType type = NODE_INVALID;
    Check(Dom().get_nodeType(&type));
    return type == NODE_ELEMENT;
}

std::wstring Node::Value() const
{
    com::Variant value;
    Check(Dom().get_nodeValue(value.Out()));
    if (value.vt == VT_NULL)
        throw com::Error(DISP_E_TYPEMISMATCH);
    return value.Str();
}

void Node::SetValue(std::wstring_view value) const
{
    Check(Dom().put_nodeValue(com::Variant(WithoutIllegalCharacters(value))));
}

std::wstring Node::Text() const
{
    return ReadText(Dom(), &IXMLDOMNode::get_text);
}

void Node::SetText(std::wstring_view text) const
{
    Check(Dom().put_text(Bstr(WithoutIllegalCharacters(text))));
}

std::wstring Node::Xml() const
{
    return ReadText(Dom(), &IXMLDOMNode::get_xml);
}

Node Node::AttributeNode(std::wstring_view name) const
{
    if (name.find(L':') == name.npos) {
        com::Ptr<IXMLDOMNamedNodeMap> attributes;
        Check(Dom().get_attributes(attributes.Out()));
        DomNode found;
        if (attributes)
            Check(attributes->getNamedItem(Bstr(name), found.Out()));
        // Wine may answer with a prefixed attribute of the same base name.
        if (const Node attribute(found); !attribute || attribute.Name() == name)
            return attribute;
    }
    for (const Node& attribute : Attributes()) {
        if (attribute.Name() == name)
            return attribute;
    }
    return {};
}

std::optional<std::wstring> Node::FindAttribute(std::wstring_view name) const
{
    if (const Node attribute = AttributeNode(name))
        return attribute.Value();
    return std::nullopt;
}

std::wstring Node::Attribute(std::wstring_view name) const
{
    return FindAttribute(name).value_or(std::wstring());
}

const Node& Node::SetAttribute(std::wstring_view name, std::wstring_view value) const
{
    // Wine's setAttribute would write a prefixed attribute a second time.
    if (const Node attribute = AttributeNode(name))
        attribute.SetValue(value);
    else
        Check(
            m_node.Require<IXMLDOMElement>()->setAttribute(Bstr(name), com::Variant(WithoutIllegalCharacters(value))));
    return *this;
}

void Node::RemoveAttribute(std::wstring_view name) const
{
    const Node attribute = AttributeNode(name);
    if (!attribute)
        return;
    com::Ptr<IXMLDOMNamedNodeMap> attributes;
    Check(Dom().get_attributes(attributes.Out()));
    // Wine finds a parsed attribute with a prefix only through its namespace.
    const std::wstring uri = attribute.NamespaceUri();
    DomNode removed;
    if (uri.empty())
        Check(attributes->removeNamedItem(Bstr(name), removed.Out()));
    else
        Check(attributes->removeQualifiedItem(Bstr(attribute.BaseName()), Bstr(uri), removed.Out()));
}

std::vector<Node> Node::Attributes() const
{
    com::Ptr<IXMLDOMNamedNodeMap> attributes;
    Check(Dom().get_attributes(attributes.Out()));
    return ToVector(attributes);
}

Node Node::Parent() const
{
    DomNode parent;
    Check(Dom().get_parentNode(parent.Out()));
    return Node(parent);
}

std::vector<Node> Node::Children() const
{
    std::vector<Node> children;
    DomNode child;
    Check(Dom().get_firstChild(child.Out()));
    while (child) {
        children.emplace_back(child);
        Check(children.back().Dom().get_nextSibling(child.Out()));
    }
    return children;
}

std::vector<Node> Node::ChildElements() const
{
    std::vector<Node> children = Children();
    std::erase_if(children, [](const Node& child) { return !child.IsElement(); });
    return children;
}

Document Node::OwnerDocument() const
{
    if (const auto self = m_node.As<IXMLDOMDocument2>())
        return Document(self);
    com::Ptr<IXMLDOMDocument> owner;
    Check(Dom().get_ownerDocument(owner.Out()));
    return Document(owner.Require<IXMLDOMDocument2>());
}

Node Node::Append(const Node& child) const
{
    return InsertBefore(child, {});
}

Node Node::InsertBefore(const Node& child, const Node& sibling) const
{
    const com::Variant reference = sibling ? com::Variant(static_cast<IDispatch*>(sibling.Get())) : com::Variant();
    DomNode inserted;
    Check(Dom().insertBefore(&child.Dom(), reference, inserted.Out()));
    return Node(inserted);
}

Node Node::AppendElement(std::wstring_view name) const
{
    std::wstring uri;
    if (name.find(L':') == name.npos) {
        // The nearest element without a prefix lies in the default namespace.
        Node element = *this;
        while (element && element.IsElement() && element.Name() != element.BaseName())
            element = element.Parent();
        if (element && element.IsElement())
            uri = element.NamespaceUri();
    }
    return Append(OwnerDocument().CreateElement(name, uri));
}

void Node::ReplaceWith(const Node& replacement) const
{
    Parent().InsertBefore(replacement, *this);
    Remove();
}

void Node::Remove() const
{
    DomNode removed;
    Check(Parent().Dom().removeChild(&Dom(), removed.Out()));
}

Node Node::Clone() const
{
    DomNode copy;
    Check(Dom().cloneNode(VARIANT_TRUE, copy.Out()));
    return Node(copy);
}

} // namespace xml
