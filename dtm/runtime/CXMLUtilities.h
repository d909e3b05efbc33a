// Reads and edits documents, reporting what is missing with the DTM's error codes.
#pragma once

#include "common/xml/Document.h"

#include <initializer_list>

// A null node raises ErrorCode::InvalidArgument unless noted; failures of the DOM itself are com::Error.
class CXMLUtilities {
public:
    CXMLUtilities() = delete;

    // Nothing selected: ErrorCode::InvalidXPath when required, else the empty text.
    static std::wstring GetNodeValue(const xml::Node& node, std::wstring_view path, bool required);
    // Does nothing for a null node or when nothing is selected.
    static void SetNodeValue(const xml::Node& node, std::wstring_view path, std::wstring_view value);
    // An empty path means the node itself. The name matches with or without the attribute's prefix. When required:
    // ErrorCode::InvalidXPath without the element, ErrorCode::MissingAttribute without the attribute.
    static std::wstring GetAttributeValue(const xml::Node& node, std::wstring_view path, std::wstring_view name,
                                          bool required);
    // Creates a missing attribute; does nothing when the path selects nothing.
    static void SetAttributeValue(const xml::Node& node, std::wstring_view path, std::wstring_view name,
                                  std::wstring_view value);
    // False for a null node.
    static bool NodeExists(const xml::Node& node, std::wstring_view path);

    static void RemoveXMLAttribute(const xml::Node& element, std::wstring_view name);
    static void RemoveXMLElement(const xml::Node& node);
    static void ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode);

    // A missing parent is a com::Error (E_POINTER) in these three.
    static void InsertChild(const xml::Node& parent, const xml::Node& child, bool clone, bool asFirst);
    static void InsertChildAt(const xml::Node& node, std::wstring_view path, const xml::Node& child, bool clone,
                              bool asFirst);
    // Keeps a schema's order: the child goes before the first sibling that is not one of the predecessors.
    static void InsertChildBefore(const xml::Node& parent, const xml::Node& child,
                                  const std::vector<std::wstring>& predecessors);

    // A deep, unattached copy of an element under another name; an empty name keeps it.
    static xml::Node CloneNode(const xml::Node& source, std::wstring_view newName);
};
