// CDTMBase: the handlers that hand out and take in documents.

#include "dtm/base/CDTMBase.h"

#include "dtm/base/CPersistenceManager.h"
#include "dtm/documents/CDTMInformationDocumentImpl.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CFdtVersionExtenderBase.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/runtime/CUserInfo.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

#include <set>

namespace {
constexpr wchar_t kParameterSchema[] = L"x-schema:DTMParameterSchema.xml";
constexpr wchar_t kExportedVariables[] = L"/FDT/DtmDevice/ExportedVariables/fdt:DtmVariables//fdt:DtmVariable";
} // namespace

// Answers S_OK even when the state check, the build or both validations fail, because the result
// of RunChecked is left unused; the trace alone tells. When the check or the build throws, the
// text handed out is empty. Each caller passes the filter that fits its kind of document.
HRESULT CDTMBase::HandleDocumentCall(Condition condition, BSTR* result, const std::function<std::wstring()>& build,
                                     DocumentFilter filter, const wchar_t* traceMessage, const Here& where)
{
    TraceEntry(where);
    if (!result)
        return E_POINTER;
    // A document that the frame's schemas reject even when filtered is still of more use to the frame than none.
    std::wstring document;
    const auto buildAndAdapt = [&] {
        document = build();
        try {
            // A document that passes here goes out exactly as built. A rejection is swallowed and
            // leads to the filter; an exception of another type skips the filter and goes straight
            // to RunChecked.
            GetXMLLoader().Validate({}, document);
        } catch (const CBaseException&) {
            (GetVersionExtender()->GetTagFilter().*filter)(document);
            // The filter has changed the text in place, and the variable lives outside the lambda.
            // If this second validation throws, RunChecked traces it and the filtered text is
            // still handed out.
            GetXMLLoader().Validate(where, document);
        }
    };
    RunChecked(condition, buildAndAdapt, where);
    if (traceMessage)
        Trace(LogLevel::LibraryTrace, GetTag(), traceMessage, document, where);
    return HandOut(document, result);
}

HRESULT CDTMBase::_GetFunctions(BSTR operationPhase, BSTR* functions)
{
    const auto build = [&] { return GetFunctionManager().GetXML(com::ToString(operationPhase)); };
    return HandleDocumentCall(Condition::GetFunctions, functions, build, &CXMLTagFilterBase::FunctionsDocument,
                              nullptr);
}

HRESULT CDTMBase::_GetInformation(BSTR* information)
{
    const auto build = [&] { return GetDTMInformation(); };
    return HandleDocumentCall(Condition::DtmInformation, information, build, &CXMLTagFilterBase::InformationDocument,
                              L"Returned information XML");
}

// Built at the first successful call and repeated from the cache afterwards, so later changes in
// what the callbacks would supply do not show. The device class may deliver the whole document; if
// it returns an empty text, a default document is created for it to fill in. The cache holds the
// unfiltered form, since HandleDocumentCall filters its own copy. An exception leaves the cache
// empty, and the next call tries again.
std::wstring CDTMBase::GetDTMInformation()
{
    if (m_informationCache.empty())
        m_informationCache = Callback_GetDTMInformation();
    if (m_informationCache.empty()) {
        CDTMInformationDocumentImpl document;
        document.SetDTMStatus(this);
        Callback_FillDTMInformation(document);
        m_informationCache = document.GetXML();
    }
    return m_informationCache;
}

HRESULT CDTMBase::_GetParameters(BSTR, BSTR* document)
{
    // The parameter path is ignored: the frame gets the whole document whatever path it asks for.
    const auto build = [&] { return GetParameterDocument().GetParameters(); };
    return HandleDocumentCall(Condition::DtmParameter, document, build, &CXMLTagFilterBase::ParameterDocument,
                              L"Returned parameter document");
}

HRESULT CDTMBase::_SetParameters(BSTR, BSTR document, VARIANT_BOOL* result)
{
    const std::wstring text = com::ToString(document);
    Trace(LogLevel::LibraryTrace, GetTag(), text);
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    if (GetUserInfo().GetUserLevel() == UserLevel::Observer) {
        Trace(LogLevel::Warning, GetTag(), L"SetParameters not accepted. (User level = observer)");
        return S_OK;
    }

    // The DTM's end waits for the unlock, however the frame answers in between.
    const CPersistenceManager::Work work(GetPersistenceManager());
    // Kept outside the lambda so that the unlock below also happens when a step after the lock
    // throws.
    bool locked = false;
    RunChecked(Condition::DtmParameter, [&] {
        CDTMParameterDocumentImpl incoming;
        incoming.Initialize(nullptr, text);
        // A refused lock is no exception: the call ends with FALSE and S_OK, and nothing has been
        // applied.
        locked = GetPersistenceManager().LockDataSet();
        if (!locked)
            return;
        GetXMLLoader().CheckNamespace(GetXMLLoader().LoadFromString(text, true), kParameterSchema);
        VerifyExportedVariables(incoming);
        const bool changed = ApplyParameters(incoming);
        *result = VARIANT_TRUE;
        // The answer is already TRUE here, so parameters that change nothing count as accepted
        // without a save, and a save request that throws does not turn the answer back to FALSE.
        if (changed) {
            SetDataSetState(DataSetState::ValidModified);
            GetPersistenceManager().RequestSaveIfDirty();
        }
    });
    // Runs under its own trace, so a failing unlock leaves the answer as it is.
    if (locked)
        TraceFailures(GetTag(), [&] { GetPersistenceManager().UnlockDataSet(); });
    return S_OK;
}

// Runs before anything is applied, so one unknown name rejects the whole document. With A and B in
// the current document, an incoming A alone passes, as does A twice, while A and C is refused at
// C. Variables that are left out go unnoticed.
void CDTMBase::VerifyExportedVariables(const CDTMParameterDocumentImpl& incoming)
{
    if (!incoming.HasExportedVariables())
        return;
    std::set<std::wstring> known;
    for (const xml::Node& name : GetParameterDocument().GetDocument().SelectAll(L"//fdt:DtmVariable/@name"))
        known.insert(name.Value());
    for (const xml::Node& variable : incoming.GetDocument().SelectAll(kExportedVariables)) {
        if (known.contains(variable.Attribute(L"name")))
            continue;
        SignalError(L"Error: Unknown exported variable detected in parameters document. Reject!");
        throw CBaseException(Here(L"CDTMBase::_SetParameters"), ErrorCode::UnknownParameter,
                             L"Unknown exported parameter detected in Parameter Document.");
    }
}

bool CDTMBase::ApplyParameters(CDTMParameterDocumentImpl& incoming)
{
    try {
        // Returns whether anything changed, which decides about the save. A refusal is signalled
        // with its text and then thrown on, so that RunChecked traces it and the answer stays
        // FALSE.
        return Callback_SetParameters(incoming);
    } catch (const CBaseException& refusal) {
        SignalError(L"New parameter document is not accepted by user: \r\n" + refusal.GetErrorText());
        throw;
    }
}

HRESULT CDTMBase::_GetChannels(IFdtChannelCollection** channels)
{
    TraceEntry();
    if (!channels)
        return E_POINTER;
    *channels = nullptr;
    // Detach passes the reference to the caller, who has to release it. After a failure the caller
    // finds null together with S_OK.
    RunChecked(Condition::DtmChannel, [&] { *channels = GetChannelDictionary().Detach(); });
    return S_OK;
}

HRESULT CDTMBase::_GetActiveXGuid(BSTR functionCall, BSTR* classId)
{
    // A failed lookup or state check gives an empty text with S_OK, not an error code.
    return HandleTextCall(Condition::DtmActiveXInformation, classId,
                          [&] { return GetFunctionManager().FindActiveXClassId(com::ToString(functionCall)); });
}

HRESULT CDTMBase::_GetActiveXProgId(BSTR functionCall, BSTR* progId)
{
    return HandleTextCall(Condition::DtmActiveXInformation, progId,
                          [&] { return GetFunctionManager().FindActiveXProgId(com::ToString(functionCall)); });
}
