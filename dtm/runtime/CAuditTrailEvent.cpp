/*
 * Builds an audit trail document from a fixed skeleton. An Init method lets Start load the
 * skeleton inside the FDT root and then fills in the attributes; GetXML writes the result out. One
 * Init call must therefore come before GetXML, and a further one replaces the earlier event.
 */
#include "dtm/runtime/CAuditTrailEvent.h"

#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

namespace {

// The fdt prefix is declared only by the root that Start adds, so these fragments cannot be parsed
// alone. Display texts are set later as attributes, so characters such as "<" in them cannot break
// the parsing.
constexpr wchar_t kFunctionEvent[] = L"<AuditTrailFunctionEvent fdt:display=''/>";
constexpr wchar_t kVariableEvent[] = L"<AuditTrailVariableEvent fdt:name=''>"
                                     L"<ChangedFrom><AuditTrailVariable fdt:display=''/></ChangedFrom>"
                                     L"<ChangedTo><AuditTrailVariable fdt:display=''/></ChangedTo>"
                                     L"</AuditTrailVariableEvent>";

void RequireDocument(const xml::Document& document, const Here& where = {})
{
    if (!document)
        throw CBaseException(where, ErrorCode::NotInitialized);
}

} // namespace

void CAuditTrailEvent::InitFunctionEvent(const std::wstring& display)
{
    Start(kFunctionEvent);
    RequireDocument(m_document);
    m_document.Select(L"//AuditTrailFunctionEvent").SetAttribute(L"fdt:display", display);
}

void CAuditTrailEvent::InitVariableEvent(const std::wstring& name, const std::wstring& oldDisplay,
                                         const std::wstring& newDisplay)
{
    Start(kVariableEvent);
    RequireDocument(m_document);
    m_document.Select(L"//AuditTrailVariableEvent").SetAttribute(L"fdt:name", name);
    // Both values use the same element name, so the parent element tells old from new.
    m_document.Select(L"//ChangedFrom/AuditTrailVariable").SetAttribute(L"fdt:display", oldDisplay);
    m_document.Select(L"//ChangedTo/AuditTrailVariable").SetAttribute(L"fdt:display", newDisplay);
}

std::wstring CAuditTrailEvent::GetXML() const
{
    RequireDocument(m_document);
    std::wstring text = m_document.Xml();
    GetXMLLoader().Validate(L"CAuditTrailEvent::GetXML", text);
    return text;
}

void CAuditTrailEvent::Start(const std::wstring& event)
{
    // Cleared first, so that a failed load cannot leave the previous event in place. The failure
    // itself is only traced; RequireDocument then raises NotInitialized in the caller.
    m_document = {};
    TraceFailures({}, [&] {
        m_document = GetXMLLoader().LoadFromString(
            L"<FDT xmlns='x-schema:DTMAuditTrailSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
            L"<AuditTrailEvent>" +
            event + L"</AuditTrailEvent></FDT>");
    });
}
