/*
 * Each tree is flattened into a multiset of path, attribute name and value, and the two sets are
 * compared. Sibling order is thereby lost, but repeated entries still count.
 */
#include "dtm/documents/CXMLComparer.h"

#include <array>
#include <set>

namespace {

// Element path, attribute name, value.
using Entries = std::multiset<std::array<std::wstring, 3>>;

// A root A with x='1' and a child B with y='2' gives (/A, x, 1) and (/A/B, y, 2). An element
// without attributes adds no entry of its own.
void Collect(const xml::Node& node, const std::wstring& parentPath, Entries& entries)
{
    const std::wstring path = parentPath + L"/" + node.Name();
    if (node.IsElement()) {
        for (const xml::Node& attribute : node.Attributes()) {
            if (const std::wstring name = attribute.Name(); name.find(L"xmlns") == name.npos)
                entries.insert({path, name, attribute.Value()});
        }
    }
    for (const xml::Node& child : node.ChildElements())
        Collect(child, path, entries);
}

Entries EntriesOf(const xml::Node& node)
{
    Entries entries;
    Collect(node, {}, entries);
    return entries;
}

} // namespace

bool CXMLComparer::IsEqual(const xml::Node& first, const xml::Node& second)
{
    return EntriesOf(first) == EntriesOf(second);
}
