/*
 * Writes the values of the listed parameters into a parameter document and takes them back from
 * one. Export replaces the old list of variables and fills a new one under a single value lock.
 * Import goes through the variables one at a time, finds each parameter by its name, sets and
 * commits the value and records the change for the audit trail. Failures do not leave the two
 * public calls: export only logs them, and import also tells the frame about each refused
 * variable.
 */
#include "dtm/device_model/services/export/CExportServiceBase.h"

#include "common/CConversions.h"
#include "dtm/device_model/IAuditService.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/CaughtFailure.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/export/ExportedVariable.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CXMLUtilities.h"

namespace {

constexpr wchar_t kExportedVariables[] = L"//ExportedVariables";

} // namespace

CExportServiceBase::CExportServiceBase(ICommonServices& common, IParameters& parameters, IAuditService* audit,
                                       IDTMNotification& notification)
    : m_common(common), m_parameters(parameters), m_audit(audit), m_notification(notification)
{
}

bool CExportServiceBase::AddExportedVariable(ParameterId id)
{
    // Each id is kept once, in the order of its addition, which is also the order of the variables
    // in the document.
    if (std::ranges::find(m_exported, id) != m_exported.end())
        return false;
    m_exported.push_back(id);
    return true;
}

void CExportServiceBase::ExportVariables(CDTMParameterDocumentImpl& document)
{
    try {
        if (const xml::Document dom = document.GetDocument())
            WriteVariables(dom);
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(L"Error during export variables in parameter document.",
                                                 DescribeCaughtFailure());
    }
}

void CExportServiceBase::ImportVariables(CDTMParameterDocumentImpl& document)
{
    try {
        const xml::Document dom = document.GetDocument();
        // A document without such a list is no error. With one, the query below takes the
        // variables from anywhere in the document.
        if (!CXMLUtilities::NodeExists(dom, kExportedVariables))
            return;
        for (const xml::Node& variable : dom.SelectAll(L"//fdt:DtmVariable")) {
            // A refused variable is reported and the loop goes on; variables already imported keep
            // their new values.
            if (const auto error = ImportVariable(variable))
                m_notification.SignalError(*error);
        }
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(L"Error during reading exported variables from parameter document.",
                                                 DescribeCaughtFailure());
    }
}

IVirtualMemory& CExportServiceBase::DataSet() const
{
    return m_parameters.GetMemory(Memory::Configuration);
}

void CExportServiceBase::WriteVariables(const xml::Document& document)
{
    // Happens before the check for an empty list, so that exporting nothing still clears the
    // values of an earlier export.
    if (const xml::Node previous = document.Select(kExportedVariables))
        previous.Remove();
    if (m_exported.empty())
        return;

    // Only the first old list goes; a second one of the document takes the variables and keeps its own name.
    xml::Node exported = document.Select(kExportedVariables);
    if (!exported)
        exported = document.Select(L"/FDT/DtmDevice").AppendElement(L"ExportedVariables");
    xml::Node variables = document.Select(L"//ExportedVariables/fdt:DtmVariables");
    if (!variables) {
        variables = document.CreateElement(L"fdt:DtmVariables", exported.NamespaceFor(L"fdt:DtmVariables"));
        CXMLUtilities::InsertChild(exported, variables, false, true);
    }
    if (!variables.FindAttribute(L"name"))
        variables.SetAttribute(L"name", L"DTM Variables");

    // One lock spans the loop, so the values are read together and no change slips in between two
    // of them.
    const CValueLock lock(m_parameters);
    for (const ParameterId id : m_exported) {
        if (CParameterBase* parameter = DataSet().GetParameter(id))
            AppendExportedVariable(variables, *parameter);
    }
}

// Catches per variable, so that one exception does not end the import of the others.
// CBaseException comes first because only it has a description to pass on.
std::optional<std::wstring> CExportServiceBase::ImportVariable(const xml::Node& variable)
{
    try {
        return ReadVariable(variable);
    } catch (const CBaseException& failure) {
        return Translate(L"EXPORT_SERVICE_ERROR_SETTING_PARAM") + failure.GetDescription();
    } catch (...) {
        return Translate(L"EXPORT_SERVICE_ERROR_SETTING_PARAM_UNKNOWN_REASON");
    }
}

std::optional<std::wstring> CExportServiceBase::ReadVariable(const xml::Node& variable)
{
    // A variable without write access is skipped silently: the empty result means that there is
    // nothing to report.
    if (!CConversions::to_bool(variable.TextAt(L"./fdt:StatusInformation/@writeAccess")))
        return std::nullopt;

    const std::wstring name = CXMLUtilities::GetAttributeValue(variable, L".", L"name", true);
    const auto id = m_common.GetNameLookup().GetId(name);
    CParameterBase* parameter = DataSet().GetParameter(static_cast<ParameterId>(id));
    if (!parameter)
        return Translate(L"EXPORT_SERVICE_UNKNOWN_PARAM") + std::to_wstring(id);

    auto* primitive = dynamic_cast<CPrimitiveParameter*>(parameter);
    // A value exists only if the cast succeeded, so the check of value below also covers the null
    // pointer. A parameter that is not primitive and a value that cannot be read end in the same
    // message.
    const auto value = primitive ? ReadImportedValue(variable, *primitive) : std::nullopt;
    if (!value)
        return Translate(L"EXPORT_SERVICE_ERROR_SETTING_PARAM") + name;

    std::wstring reason;
    if (SetValueAudited(*primitive, value->text, reason))
        return std::nullopt;
    // The log gets the refusal text together with the reason, while the frame is told the reason
    // alone.
    m_common.GetDeviceModelLogger().LogError(value->refusal, reason);
    return reason;
}

// The order matters: the old text has to be read before the setter replaces it, and the event is
// built only after the value was accepted and committed. On refusal the reason is left to the
// caller and neither a commit nor an audit entry follows.
bool CExportServiceBase::SetValueAudited(CPrimitiveParameter& parameter, const std::wstring& text, std::wstring& reason)
{
    std::wstring before;
    {
        const CValueLock lock(m_parameters);
        before = GetDisplayedValue(parameter);
    }
    // Not under the lock of the values: the setter runs the parameter's observers, which may call out.
    if (!parameter.SetValueFromText(text, reason))
        return false;
    // A value set from text is only an edit, and nobody commits it after an import. The user's own edits of other
    // parameters still wait for theirs.
    parameter.GetValueWrapper().Commit();

    const std::wstring event = BuildChangeEvent(parameter, before, text);
    // The value is already committed here. Without an audit service, or when no transaction
    // starts, the event is dropped and the import still counts as successful.
    if (m_audit && m_audit->StartAuditTransaction()) {
        m_audit->LogAuditEvent(event, false);
        m_audit->StopAuditTransaction();
    }
    return true;
}
