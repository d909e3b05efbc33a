#include "dtm/documents/CDocumentEditor.h"

#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

namespace {

std::wstring Quoted(const std::wstring& name)
{
    return L'"' + name + L'"';
}

} // namespace

CDocumentEditor::CDocumentEditor(std::wstring traceContext, std::wstring documentName)
    : m_context(std::move(traceContext)), m_documentName(std::move(documentName))
{
}

void CDocumentEditor::RemoveXMLAttribute(const xml::Node& element, const std::wstring& name, LogLevel level) const
{
    TraceFailures(m_context, [&] {
        CXMLUtilities::RemoveXMLAttribute(element, name);
        Trace(level, m_context,
              L"Removed attribute " + Quoted(name) + L" from node " + Quoted(element.Name()) + L" in " +
                  m_documentName);
    });
}

void CDocumentEditor::RemoveXMLElement(const xml::Node& node, LogLevel level) const
{
    TraceFailures(m_context, [&] {
        CXMLUtilities::RemoveXMLElement(node);
        Trace(level, m_context, L"Removed element " + Quoted(node.Name()) + L" from " + m_documentName);
    });
}

void CDocumentEditor::ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode, LogLevel level) const
{
    TraceFailures(m_context, [&] {
        CXMLUtilities::ReplaceXMLElement(oldNode, newNode);
        Trace(level, m_context,
              L"Replaced element " + Quoted(oldNode.Name()) + L" with " + Quoted(newNode.Name()) + L" from " +
                  m_documentName);
    });
}

void CDocumentEditor::RemoveFirst(const xml::Node& origin, std::wstring_view path, LogLevel level) const
{
    if (const xml::Node node = origin.Select(path))
        RemoveXMLElement(node, level);
}

void CDocumentEditor::RemoveAll(const xml::Node& origin, std::wstring_view path) const
{
    for (const xml::Node& node : origin.SelectAll(path))
        RemoveXMLElement(node);
}

void CDocumentEditor::RemoveAllButFirst(const xml::Node& origin, std::wstring_view path, LogLevel level) const
{
    const std::vector<xml::Node> nodes = origin.SelectAll(path);
    for (std::size_t i = 1; i < nodes.size(); ++i)
        RemoveXMLElement(nodes[i], level);
}
