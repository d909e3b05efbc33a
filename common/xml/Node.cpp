/*
 * Wraps the calls of the MSXML DOM so that a failed result becomes an exception through Check and
 * answers come back as strings, vectors and Nodes. The methods keep no state beyond the node
 * reference, so each call asks the DOM afresh. Access to a named attribute goes through
 * AttributeNode, which settles how names are compared; new children go through InsertBefore, after
 * NamespaceFor has found the namespace for a new element. Several methods take a second way where
 * Wine answers differently from Windows.
 */
#include "common/xml/Node.h"

#include "common/xml/Document.h"
#include "common/xml/Element.h"
#include "common/xml/Escape.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

#include <cwctype>

namespace xml {
namespace {

using com::Bstr;
using com::Check;
using DomNode = com::Ptr<IXMLDOMNode>;

// "@fdt:tag" becomes "attribute('fdt:tag')"; quoted texts stay as they are.
std::wstring MatchAttributesByName(std::wstring_view path)
{
    const auto isNameCharacter = [](wchar_t character) {
        return std::iswalnum(character) || std::wstring_view(L":_-.").find(character) != std::wstring_view::npos;
    };
    std::wstring result;
    // The quote that is open at this point, or 0 outside quoted text.
    wchar_t openQuote = 0;
    for (std::size_t i = 0; i < path.size();) {
        const wchar_t character = path[i++];
        if (character == L'@' && !openQuote) {
            std::wstring name;
            while (i < path.size() && isNameCharacter(path[i]))
                name += path[i++];
            // Without a prefix the '@' form is put back unchanged. For "a[@p:x='@p:y']" the result
            // is "a[attribute('p:x')='@p:y']": the second '@' is inside quotes and is copied like
            // any other character.
            result += name.find(L':') == name.npos ? L"@" + name : L"attribute('" + name + L"')";
            continue;
        }
        // Only the same kind of quote closes the text, so an apostrophe within double quotes does
        // not end it.
        if (character == openQuote)
            openQuote = 0;
        else if (!openQuote && (character == L'\'' || character == L'"'))
            openQuote = character;
        result += character;
    }
    return result;
}

// Windows matches the prefix of an attribute in a path as written. Wine resolves it as a namespace and fails unless
// the query declares it, so there the query is repeated in a form that goes by the name alone.
template <class Result>
com::Ptr<Result> Query(IXMLDOMNode& node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*select)(BSTR, Result**),
                       std::wstring_view path)
{
    com::Ptr<Result> result;
    // A path without a match is no failure here: the call succeeds and leaves result null. If the
    // repeated query fails too, its error is the one that is thrown.
    if (FAILED((node.*select)(Bstr(path), result.Out())))
        Check((node.*select)(Bstr(MatchAttributesByName(path)), result.Out()));
    return result;
}

// "fdt:tag" gives "fdt", and a name without a colon gives an empty prefix. The result points into
// the argument and must not outlive it.
std::wstring_view PrefixOf(std::wstring_view name)
{
    const std::size_t colon = name.find(L':');
    return name.substr(0, colon == name.npos ? 0 : colon);
}

// Takes the getter as a member pointer, so that name, namespace, text and XML share one place for
// the check and the conversion.
std::wstring ReadText(IXMLDOMNode& node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*get)(BSTR*))
{
    Bstr text;
    Check((node.*get)(text.Out()));
    return text.Str();
}

// The nodes hold their own references, so the list can be released once they are collected.
std::vector<Node> ToVector(IXMLDOMNodeList& list)
{
    long count = 0;
    Check(list.get_length(&count));
    std::vector<Node> nodes;
    nodes.reserve(count);
    for (long index = 0; index < count; ++index) {
        DomNode node;
        Check(list.get_item(index, node.Out()));
        nodes.emplace_back(std::move(node));
    }
    return nodes;
}

} // namespace

// Operations reach the interface through here, which is what makes a null node throw instead of
// crash.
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
    return ToVector(*Query(Dom(), &IXMLDOMNode::selectNodes, path));
}

std::wstring Node::TextAt(std::wstring_view path) const
{
    const Node found = Select(path);
    if (!found)
        return {};
    // The DOM gives an element no value of its own, so its text content is read instead.
    return found.IsElement() ? found.Text() : found.Value();
}

std::wstring Node::Name() const
{
    return ReadText(Dom(), &IXMLDOMNode::get_nodeName);
}

std::wstring Node::BaseName() const
{
    const std::wstring name = Name();
    // Without a colon find returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    // For "fdt:tag" the start is 3 + 1 = 4 and "tag" remains.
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
    // The DOM reports a missing value as success with a null variant, so this case needs its own
    // test.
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
    // Wine leaves out the namespace declarations that an element inherits, but gives them to a copy.
    const Node whole = IsElement() ? Clone() : *this;
    return ReadText(whole.Dom(), &IXMLDOMNode::get_xml);
}

// A plain name is looked up directly, and the answer counts only if it is null or bears exactly
// this name. A prefixed name, or a wrong answer to a plain one, leads to the comparison of all
// attributes by their written names.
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
    DomNode removed;
    // A name that is not found counts as success and leaves removed null, so the test below looks
    // at the node and not at the result.
    Check(attributes->removeNamedItem(Bstr(name), removed.Out()));
    if (removed)
        return;
    // Wine finds a parsed attribute with a prefix only through its namespace, and keeps a new one in none.
    const std::wstring uri = attribute.NamespaceUri();
    // With a namespace the pair is base name and URI, such as "tag" and that of "fdt"; without one
    // it is the full "fdt:tag" and an empty URI.
    Check(attributes->removeQualifiedItem(Bstr(uri.empty() ? attribute.Name() : attribute.BaseName()), Bstr(uri),
                                          removed.Out()));
}

std::vector<Node> Node::Attributes() const
{
    com::Ptr<IXMLDOMNamedNodeMap> attributes;
    Check(Dom().get_attributes(attributes.Out()));
    long count = 0;
    // A node that is no element has no attribute map. The count then stays 0 and the loop below
    // does not touch the null pointer.
    if (attributes)
        Check(attributes->get_length(&count));

    std::vector<Node> nodes;
    for (long index = 0; index < count; ++index) {
        DomNode attribute;
        // Wine counts the declaration of the default namespace, but fails to make a node of it.
        if (SUCCEEDED(attributes->get_item(index, attribute.Out())) && Node(attribute).Name() != L"xmlns")
            nodes.emplace_back(attribute);
    }
    return nodes;
}

// Null for a document and for a node that hangs in no tree.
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
        // Asked of the copy in the vector, because child itself receives the answer. Null after
        // the last sibling ends the loop.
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
    // Has to come first: the DOM names no owner for a document itself.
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
    // The DOM takes the reference node as a variant, and an empty one makes it append. A child
    // that already has a place in the tree is moved, not copied.
    const com::Variant reference = sibling ? com::Variant(static_cast<IDispatch*>(sibling.Get())) : com::Variant();
    DomNode inserted;
    Check(Dom().insertBefore(&child.Dom(), reference, inserted.Out()));
    return Node(inserted);
}

// The namespace is settled before the element is made, since the DOM fixes it at creation and
// inserting does not change it.
Node Node::AppendElement(std::wstring_view name) const
{
    return Append(OwnerDocument().CreateElement(name, NamespaceFor(name)));
}

// Walks up from this element to the nearest one that either uses the prefix in its own name or
// declares it. For "c" inside "fdt:a" inside "b", "fdt:a" is passed over unless it declares a
// default namespace, and "b" gives the answer. The document node ends the walk; an empty result
// then means no namespace.
std::wstring Node::NamespaceFor(std::wstring_view name) const
{
    const std::wstring prefix(PrefixOf(name));
    for (Node element = *this; element && element.IsElement(); element = element.Parent()) {
        if (PrefixOf(element.Name()) == prefix)
            return element.NamespaceUri();
        // Asked for by name: Wine's list of attributes skips declarations.
        const Bstr declaration(prefix.empty() ? L"xmlns" : L"xmlns:" + prefix);
        // A missing attribute answers S_FALSE, which SUCCEEDED would accept, hence the comparison
        // with S_OK.
        if (com::Variant uri; element.m_node.Require<IXMLDOMElement>()->getAttribute(declaration, uri.Out()) == S_OK)
            return uri.Str();
    }
    return {};
}

void Node::ReplaceWith(const Node& replacement) const
{
    // Inserting comes first because this node marks the place; once removed, it has no parent to
    // ask.
    Parent().InsertBefore(replacement, *this);
    Remove();
}

// The node lives on through this reference and can be inserted elsewhere. Without a parent the
// call throws.
void Node::Remove() const
{
    DomNode removed;
    Check(Parent().Dom().removeChild(&Dom(), removed.Out()));
}

// Each child is appended before it is merged, so that NamespaceFor can walk up from it through its
// new parents. Merging the same element twice leaves the attributes as they are but adds the
// children a second time.
const Node& Node::Merge(const Element& element) const
{
    for (const auto& [name, value] : element.Attributes())
        SetAttribute(name, value);
    for (const Element& child : element.ChildElements())
        AppendElement(child.Name()).Merge(child);
    return *this;
}

Node Node::Clone() const
{
    DomNode copy;
    Check(Dom().cloneNode(VARIANT_TRUE, copy.Out()));
    return Node(copy);
}

} // namespace xml
