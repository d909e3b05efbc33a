#include "dtm/documents/CFunctionManagerImpl.h"

#include "common/CConversions.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IFunctionActiveXInfo.h"
#include "dtm/documents/IFunctionCommand.h"
#include "dtm/runtime/CTranslator.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kFunctionCallTemplate[] =
    L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
    L"xmlns:func='x-schema:DTMFunctionsSchema.xml' xmlns:appId='x-schema:FDTApplicationIdSchema.xml' "
    L"xmlns:ops='x-schema:FDTOperationPhaseSchema.xml'>"
    L"<FDTFunctionCall func:functionId='' ops:operationPhase=''/></FDT>";

std::wstring FunctionPath(int functionId)
{
    return L"//*[@functionId='" + CConversions::to_string(functionId) + L"']";
}

std::wstring BuildFunctionCall(int functionId, OperationPhase phase, ApplicationId application)
{
    const xml::Document document = GetXMLLoader().LoadFromString(kFunctionCallTemplate);
    const xml::Node call = document.Select(L"//FDTFunctionCall");
    call.SetAttribute(L"func:functionId", CConversions::to_string(functionId));
    call.SetAttribute(L"ops:operationPhase", OperationPhaseToText(phase));
    if (application != ApplicationId::None)
        call.AppendElement(L"appId:ApplicationId").SetAttribute(L"applicationId", ApplicationIdToText(application));
    return document.Xml();
}

} // namespace

void CFunctionManagerImpl::Initialize(IDTMNotification& sink, IDTMBaseCallback& callback)
{
    m_sink = &sink;
    m_callback = &callback;
}

void CFunctionManagerImpl::RegisterFunction(std::unique_ptr<IFunction> function)
{
    if (!function)
        throw CBaseException(Here(), ErrorCode::InvalidArgument);
    const int functionId = function->GetId();
    if (!m_functions.try_emplace(functionId, std::move(function)).second)
        throw CBaseException(Here(), ErrorCode::InvalidKey);
}

void CFunctionManagerImpl::ClearFunctions()
{
    m_functions.clear();
    m_document = {};
}

void CFunctionManagerImpl::LoadTemplate(const std::wstring& text)
{
    WithLocation([&] {
        m_document = GetXMLLoader().LoadFromString(text);
        Translate();
    });
}

void CFunctionManagerImpl::LoadTemplateFromFile(const std::wstring& path)
{
    WithLocation([&] {
        m_document = GetXMLLoader().LoadFromFile(path);
        Translate();
    });
}

void CFunctionManagerImpl::Translate()
{
    WithLocation([&] { CTranslator::TranslateAttributeValues(m_document); });
}

std::wstring CFunctionManagerImpl::GetXML(const std::wstring& operationPhaseDocument)
{
    if (!m_document || !m_callback)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    return WithLocation([&] {
        const OperationPhase phase = GetOperationPhase(operationPhaseDocument);
        UpdateStatus(phase);
        m_callback->Callback_UpdateFunctionStatus(m_document, phase);
        return m_document.Xml();
    });
}

OperationPhase CFunctionManagerImpl::GetOperationPhase(const std::wstring& operationPhaseDocument)
{
    return WithLocation([&] {
        const xml::Document document = GetXMLLoader().LoadFromString(operationPhaseDocument);
        GetXMLLoader().CheckNamespace(document, L"x-schema:FDTOperationPhaseSchema.xml");
        return OperationPhaseFromText(document.TextAt(L"//@operationPhase"));
    });
}

void CFunctionManagerImpl::UpdateStatus(OperationPhase phase)
{
    for (const auto& [functionId, function] : m_functions) {
        for (const xml::Node& element : m_document.SelectAll(FunctionPath(functionId))) {
            const auto set = [&](const wchar_t* path, bool value) {
                CXMLUtilities::SetNodeValue(element, path, CConversions::to_string(value));
            };
            set(L"Status/@enabled", function->IsEnabled(phase));
            set(L"Status/@visible", function->IsVisible(phase));
            set(L"Status/@checked", function->IsChecked(phase));
        }
    }
}

void CFunctionManagerImpl::CheckFunctionAvailable(int functionId, bool forDocumentation) const
{
    bool available = false;
    TraceFailures({}, [&] { available = IsAvailable(functionId, forDocumentation); });
    if (!available)
        throw CBaseException(Here(), ErrorCode::FunctionNotFound, CConversions::to_string(functionId));
}

bool CFunctionManagerImpl::IsAvailable(int functionId, bool forDocumentation) const
{
    const xml::Node element = m_document.Select(FunctionPath(functionId));
    if (!element)
        return false;
    if (forDocumentation)
        return element.Attribute(L"printable") == L"1" || element.Attribute(L"printableStandardFunction") == L"1";
    return element.TextAt(L"./Status/@enabled") == L"1";
}

int CFunctionManagerImpl::GetFunctionId(const std::wstring& functionCall)
{
    return WithLocation([&] {
        const xml::Document document = GetXMLLoader().LoadFromString(functionCall, true);
        GetXMLLoader().CheckNamespace(document, L"x-schema:DTMFunctionCallSchema.xml");
        const xml::Node functionId = document.Select(L"//@func:functionId");
        return functionId ? static_cast<int>(com::Variant(functionId.Value()).As(VT_I4).lVal) : 0;
    });
}

void CFunctionManagerImpl::ExecuteFunction(const std::wstring& invokeId, const std::wstring& functionCall)
{
    const int functionId = GetFunctionId(functionCall);
    CheckFunctionAvailable(functionId, false);
    if (!m_sink)
        throw CBaseException(Here(), ErrorCode::NotInitialized);

    IFunction* function = FindFunction(functionId);
    if (dynamic_cast<IFunctionActiveXInfo*>(function)) {
        throw CBaseException(Here(), ErrorCode::FunctionNotFound,
                             CConversions::to_string(functionId) + L" (is user interface!)");
    }
    if (auto* command = dynamic_cast<IFunctionCommand*>(function))
        command->Execute(invokeId, *m_sink);
    else
        InvokeThroughCallback(functionId, invokeId);
}

void CFunctionManagerImpl::InvokeThroughCallback(int functionId, const std::wstring& invokeId)
{
    bool success = false;
    bool pending = false;
    CBaseException failure;
    try {
        std::wstring resultText;
        success = m_callback->Callback_InvokeFunction(functionId, invokeId, resultText, pending);
    } catch (...) {
        failure = CurrentException(L"CFunctionManagerImpl::ExecuteFunction");
    }
    // The frame waits for the end of the function, also of one that failed.
    if (!pending)
        m_sink->SignalFunctionFinished(invokeId, success);
    if (failure.HasError())
        throw failure;
}

std::wstring CFunctionManagerImpl::FindActiveXProgId(const std::wstring& functionCall) const
{
    const auto* function = dynamic_cast<IFunctionActiveXInfo*>(FindFunction(GetFunctionId(functionCall)));
    if (!function)
        throw CBaseException(Here(), ErrorCode::FunctionNotFound, functionCall);
    return function->GetProgId();
}

std::wstring CFunctionManagerImpl::FindActiveXClassId(const std::wstring& functionCall) const
{
    const std::wstring progId = FindActiveXProgId(functionCall);
    CLSID classId;
    if (FAILED(CLSIDFromProgID(progId.c_str(), &classId)))
        throw CBaseException(Here(), ErrorCode::InvalidProgId, progId);
    const std::wstring inBraces = com::ToString(classId);
    return inBraces.substr(1, inBraces.size() - 2);
}

std::wstring CFunctionManagerImpl::GetFunctionCall(int functionId, bool check, OperationPhase phase,
                                                   ApplicationId application) const
{
    if (check)
        CheckFunctionAvailable(functionId, false);
    return BuildFunctionCall(functionId, phase, application);
}

std::wstring CFunctionManagerImpl::GetPrintFunctionCall(int functionId, bool check, OperationPhase phase,
                                                        ApplicationId application) const
{
    if (check)
        CheckFunctionAvailable(functionId, true);
    return BuildFunctionCall(functionId, phase, application);
}

IFunction* CFunctionManagerImpl::FindFunction(int functionId) const
{
    const auto found = m_functions.find(functionId);
    return found != m_functions.end() ? found->second.get() : nullptr;
}
