#include "dtm/device_model/commands/CCommunicationService.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/IErrorSink.h"
#include "dtm/runtime/IUINotifier.h"

namespace {

/// A language text comes from a file, so it is never used as a printf format.
std::wstring FailureText(const wchar_t* key, ParameterId id, const std::wstring& name = {})
{
    const std::wstring text =
        CStringUtilities::ReplaceFirst(GetLanguageSupport().GetText(key), L"%d", std::to_wstring(id));
    return CStringUtilities::ReplaceFirst(text, L"%s", name);
}

} // namespace

CCommunicationService::CCommunicationService(IParameters& parameters, IErrorSink& frame, ICommonServices& services,
                                             IUINotifier* notifier)
    : m_parameters(parameters),
      m_frame(frame),
      m_services(services),
      m_notifier(notifier),
      m_selector(services),
      m_assembler(parameters, [this](ParameterId id) { m_optimizer.Remove(id); }),
      m_optimizer(m_selector, m_assembler)
{
}

bool CCommunicationService::HandleCommunicationRequest(const CommunicationRequest& request)
{
    if (request.kind == CommunicationRequest::Kind::Read)
        return HandleReadRequest(request.parameter);
    if (request.kind == CommunicationRequest::Kind::Write)
        return HandleWriteRequest(request.parameter);
    m_services.GetDeviceModelLogger().LogError(L"Unknown request",
                                               L"CCommunicationService::HandleCommunicationRequest");
    return false;
}

void CCommunicationService::SetIsCommunicating(bool communicating)
{
    if (m_communicating.exchange(communicating) == communicating)
        return;
    try {
        Notify(Notification::DtmInfoChanged,
               std::wstring(L"<DTMInfo isCommunicating='") + (communicating ? L'1' : L'0') + L"' />");
    } catch (...) {
        m_services.GetDeviceModelLogger().LogError(L"Unknown Error", L"CCommunicationService::SetIsCommunicating");
    }
}

void CCommunicationService::Notify(NotificationId id, const std::wstring& text)
{
    if (m_notifier)
        m_notifier->NotifyAll(id, text);
}

void CCommunicationService::ReportError(const std::wstring& title, const std::wstring& details,
                                        const std::wstring& frameMessage)
{
    m_services.GetDeviceModelLogger().LogError(title, details);
    m_frame.SignalError(frameMessage);
}

bool CCommunicationService::HandleReadRequest(ParameterId id)
{
    std::wstring failure;
    try {
        const CPrimitiveParameter& parameter = m_parameters.GetPrimitiveParameter(id);
        if (!parameter.IsVisible()) {
            m_optimizer.Remove(id);
            return false;
        }
        RunAction(parameter.GetSecondActionId());
        return Read(id);
    } catch (const CBaseException&) {
        failure = FailureText(L"COMMUNICATION_SERVICE_ERROR_READING_PARAM", id);
    } catch (...) {
        failure = FailureText(L"COMMUNICATION_SERVICE_UNKNOWN_ERROR_READING_PARAM", id);
    }
    ReportError(L"Error reading parameter", failure, failure);
    m_optimizer.Clear();
    return false;
}

bool CCommunicationService::HandleWriteRequest(ParameterId id)
{
    std::wstring failure;
    try {
        const CPrimitiveParameter& parameter = m_parameters.GetPrimitiveParameter(id);
        RunAction(parameter.GetThirdActionId());
        const bool written = Write(id);
        for (const CParameterBase* dependent : parameter.GetDependentParameters()) {
            if (m_optimizer.MarkCommandOf(dependent->GetId())) {
                m_optimizer.Add(dependent->GetId());
                HandleReadRequest(dependent->GetId());
            }
        }
        return written;
    } catch (const CBaseException&) {
        failure = FailureText(L"COMMUNICATION_SERVICE_ERROR_WRITING_PARAM_ID_NAME", id,
                              m_services.GetNameLookup().GetName(id));
    } catch (...) {
        failure = FailureText(L"COMMUNICATION_SERVICE_UNKNOWN_ERROR_WRITING_PARAM", id);
    }
    ReportError(L"Error writing parameter", failure, failure);
    return false;
}

void CCommunicationService::RunAction(std::int32_t actionId)
{
    if (m_actionHandler && actionId != 0)
        m_actionHandler->HandleAction(actionId);
}
