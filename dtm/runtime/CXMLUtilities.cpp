/*
 * Static helpers that read, change and copy nodes of an XML tree, with no state of their own. A
 * failed precondition goes through Require and a lookup without a result through Missing, so the
 * error code tells a bad argument from absent data. InsertChildAt resolves the path and hands over
 * to InsertChild, which clones on request and leaves an insertion at the front to
 * InsertChildBefore.
 */
#include "dtm/runtime/CXMLUtilities.h"

#include "dtm/runtime/CBaseException.h"

#include <algorithm>

namespace {

void Require(bool condition, const Here& where = {})
{
    if (!condition)
        throw CBaseException(where, ErrorCode::InvalidArgument);
}

// Either throws or gives the empty text, so a caller can return its result directly.
std::wstring Missing(bool required, ErrorCode code, std::wstring_view what, const Here& where = {})
{
    if (required)
        throw CBaseException(where, code, std::wstring(what));
    return {};
}

xml::Node Target(const xml::Node& node, std::wstring_view path)
{
    // An empty path never reaches the query; the node stands for itself.
    return path.empty() ? node : node.Select(path);
}

bool HasName(const xml::Node& node, std::wstring_view name)
{
    return node.Name() == name || node.BaseName() == name;
}

} // namespace

std::wstring CXMLUtilities::GetNodeValue(const xml::Node& node, std::wstring_view path, bool required)
{
    Require(!!node);
    const xml::Node found = node.Select(path);
    return found ? found.Value() : Missing(required, ErrorCode::InvalidXPath, path);
}

void CXMLUtilities::SetNodeValue(const xml::Node& node, std::wstring_view path, std::wstring_view value)
{
    // A null node is swapped for an empty one before any query, so both cases end in the same
    // silent skip.
    if (const xml::Node found = node ? node.Select(path) : xml::Node())
        found.SetValue(value);
}

std::wstring CXMLUtilities::GetAttributeValue(const xml::Node& node, std::wstring_view path, std::wstring_view name,
                                              bool required)
{
    Require(!!node);
    const xml::Node element = Target(node, path);
    // A path can also select something other than an element, which counts as not found.
    if (!element || !element.IsElement())
        return Missing(required, ErrorCode::InvalidXPath, path);
    // The first match wins: with a:tag ahead of b:tag, asking for "tag" gives the value of a:tag.
    for (const xml::Node& attribute : element.Attributes()) {
        if (HasName(attribute, name))
            return attribute.Value();
    }
    return Missing(required, ErrorCode::MissingAttribute, name);
}

void CXMLUtilities::SetAttributeValue(const xml::Node& node, std::wstring_view path, std::wstring_view name,
                                      std::wstring_view value)
{
    Require(!!node);
    if (const xml::Node element = Target(node, path))
        element.SetAttribute(name, value);
}

bool CXMLUtilities::NodeExists(const xml::Node& node, std::wstring_view path)
{
    return node && node.Select(path);
}

void CXMLUtilities::RemoveXMLAttribute(const xml::Node& element, std::wstring_view name)
{
    Require(element && element.IsElement());
    element.RemoveAttribute(name);
}

void CXMLUtilities::RemoveXMLElement(const xml::Node& node)
{
    // A node without a parent, such as a detached one, is refused with InvalidArgument.
    Require(node && node.Parent());
    node.Remove();
}

void CXMLUtilities::ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode)
{
    Require(oldNode && newNode && oldNode.Parent());
    oldNode.ReplaceWith(newNode);
}

void CXMLUtilities::InsertChild(const xml::Node& parent, const xml::Node& child, bool clone, bool asFirst)
{
    const xml::Node inserted = clone ? child.Clone() : child;
    // With no predecessors the first child element already stops the search, so the child lands
    // ahead of it, or is appended when there are no child elements.
    if (asFirst)
        InsertChildBefore(parent, inserted, {});
    else
        parent.Append(inserted);
}

void CXMLUtilities::InsertChildAt(const xml::Node& node, std::wstring_view path, const xml::Node& child, bool clone,
                                  bool asFirst)
{
    InsertChild(node.Select(path), child, clone, asFirst);
}

void CXMLUtilities::InsertChildBefore(const xml::Node& parent, const xml::Node& child,
                                      const std::vector<std::wstring>& predecessors)
{
    // Only elements count: a comment or white space ahead of a predecessor must not upset the order.
    for (const xml::Node& sibling : parent.ChildElements()) {
        // With predecessors A and B, the children A, B, C put the new child before C. The children
        // A, C, B do so too, because the search ends at the first stranger.
        if (std::ranges::none_of(predecessors, [&](const std::wstring& name) { return HasName(sibling, name); })) {
            parent.InsertBefore(child, sibling);
            return;
        }
    }
    parent.Append(child);
}

xml::Node CXMLUtilities::CloneNode(const xml::Node& source, std::wstring_view newName)
{
    Require(!!source);
    const std::wstring name = newName.empty() ? source.Name() : std::wstring(newName);
    // The source's own document creates the copy in the same namespace; only the name may differ.
    const xml::Node copy = source.OwnerDocument().CreateElement(name, source.NamespaceUri());
    if (!copy)
        throw CBaseException(Here(), ErrorCode::Unknown, L"Fail to create new XML node.");
    for (const xml::Node& attribute : source.Attributes())
        copy.SetAttribute(attribute.Name(), attribute.Value());
    // Cloning each child leaves the source's content in place.
    for (const xml::Node& child : source.Children())
        copy.Append(child.Clone());
    return copy;
}
