// Reading and changing single values of the documents that the DTM hands to the control.
#pragma once

#include "common/xml/Document.h"

/// A null document for a text that is not well-formed; every operation on that throws.
xml::Document LoadXmlDocument(const std::wstring& text);

/// The value of the first attribute or text that the path selects, or the fallback.
std::wstring GetXmlNodeValue(const xml::Node& node, const std::wstring& path, const std::wstring& fallback = {});

/// False when the path selects nothing.
bool SetXmlNodeValue(const xml::Node& node, const std::wstring& path, const std::wstring& value);

/// Creates the attribute if need be. An empty path stands for the node itself.
bool SetXmlAttributeValue(const xml::Node& node, const std::wstring& path, const std::wstring& name,
                          const std::wstring& value);

/// The first element of that name, anywhere in the document, whose attribute "tag" is the text; or a null node.
xml::Node FindElementByTag(const xml::Node& document, const std::wstring& name, const std::wstring& tag);
