// Makes the changes of a tag filter one by one and traces each; a change that fails is traced and skipped.
#pragma once

#include "common/xml/Node.h"
#include "dtm/runtime/CLogger.h"

// A change that only drops a detail is information; one that alters what the document means is a warning.
class CDocumentEditor {
public:
    CDocumentEditor(std::wstring traceContext, std::wstring documentName);

    void RemoveXMLAttribute(const xml::Node& element, const std::wstring& name, LogLevel level = LogLevel::Info) const;
    void RemoveXMLElement(const xml::Node& node, LogLevel level = LogLevel::Info) const;
    void ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode, LogLevel level) const;

    // Of the nodes that the path selects from `origin`.
    void RemoveFirst(const xml::Node& origin, std::wstring_view path, LogLevel level = LogLevel::Info) const;
    void RemoveAll(const xml::Node& origin, std::wstring_view path) const;
    void RemoveAllButFirst(const xml::Node& origin, std::wstring_view path, LogLevel level) const;

private:
    std::wstring m_context;
    std::wstring m_documentName;
};
