/*
 * Serves the user interface by looking up the requested memory, pointing a builder at it and
 * returning the text that the builder writes. The view builder borrows the layout and description
 * builders that the service owns, so it is created after them and destroyed before them. Builders
 * keep their memory between calls, which is why requests for view data or descriptions set it
 * again first. Values take another path: SetEngineeringValue reaches the parameter through the
 * registry, needs no builder, and turns exceptions into a translated text.
 */
#include "dtm/device_model/services/ui/CUIService.h"

#include "dtm/device_model/IAuditService.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/CaughtFailure.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/ui/CLayoutBuilder.h"
#include "dtm/device_model/services/ui/CParameterDescriptionBuilder.h"
#include "dtm/device_model/services/ui/CViewBuilder.h"
#include "dtm/documents/IDTMNotification.h"

CUIService::CUIService(IParameters& parameters, ICommonServices& common, IAuditService& audit,
                       const std::wstring& directory, IDTMNotification* notification, IOperations* operations)
    : m_parameters(parameters), m_common(common), m_audit(audit)
{
    // What the builders throw does not leave the constructor. The service then exists without
    // them, and the other methods test for the null pointers.
    try {
        CreateBuilders(directory, operations);
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(GetCaughtErrorText(L"Unknown error in UI Service Constructor"));
        if (notification)
            notification->SignalError(L"Error Loading UI Description! DTM's User Interfaces won't work!");
        // CreateBuilders may have stopped halfway, for instance with a layout builder whose file
        // did not load. Dropping all three makes a null pointer the one sign of a failed start.
        DeleteBuilders();
    }
}

CUIService::~CUIService() = default;

std::wstring CUIService::GetViewData(MemoryId memory, const std::wstring& controlList)
{
    return PrepareViewBuilder(memory) ? m_viewBuilder->GetViewDataForControls(controlList)
                                      : IViewBuilder::kEmptyViewData;
}

std::wstring CUIService::GetViewData(MemoryId memory, std::int32_t viewId)
{
    return PrepareViewBuilder(memory) ? m_viewBuilder->GetViewDataForView(viewId) : IViewBuilder::kEmptyViewData;
}

std::wstring CUIService::GetLayoutDescription(MemoryId memory)
{
    if (!m_layoutBuilder) {
        LogMissingBuilder(L"GetLayoutDescription", L"layout");
        return L"<UILayoutDescription />";
    }
    m_parameters.GetMemory(memory); // the layout is the same for all, but only those that exist have one
    return m_layoutBuilder->GetLayoutDescription();
}

std::wstring CUIService::GetParameterDescription(MemoryId memory, ParameterId id, ParameterDescriptionKind& kind)
{
    if (!m_descriptionBuilder)
        LogMissingBuilder(L"GetParameterDescription", L"parameter description");
    // A builder set from outside need not implement the custom interface, so the cast can give
    // null. It also gives null when there is no builder at all.
    auto* builder = dynamic_cast<ICustomParameterDescriptionBuilder*>(m_descriptionBuilder.get());
    if (!builder) {
        LogMissingBuilder(L"GetParameterDescription", L"custom parameter description");
        kind = ParameterDescriptionKind::NotPrimitive;
        return IParameterDescriptionBuilder::kEmptyDescription;
    }
    builder->SetMemory(m_parameters.GetMemory(memory));
    return builder->GetCustomParameterDescription(id, kind);
}

std::wstring CUIService::GetAnswerDescription(ParameterId id, ParameterDescriptionKind& kind)
{
    auto* builder = dynamic_cast<ICustomParameterDescriptionBuilder*>(m_descriptionBuilder.get());
    // Set before anything can return, because the callback below may not run.
    kind = ParameterDescriptionKind::NotPrimitive;
    if (!builder) {
        LogMissingBuilder(L"GetAnswerDescription", L"custom parameter description");
        return {};
    }
    // The answer is described by the parameter of the device's values, read from the answer; a value that the device
    // has not answered has no description at all.
    std::wstring description;
    IVirtualMemory& device = m_parameters.GetMemory(Memory::Diagnosis);
    // Without an answer the callback is not run, and description and kind keep the values they
    // were given above. It captures locals by reference and its result is returned right after, so
    // this code relies on it running before ReadAnswer returns. The builder is pointed at the
    // device memory and used inside the callback, while the answer is there to be read.
    device.ReadAnswer(id, [&] {
        builder->SetMemory(device);
        description = builder->GetCustomParameterDescription(id, kind);
    });
    return description;
}

std::wstring CUIService::GetParameterDescription(MemoryId memory, ParameterId id)
{
    if (!m_descriptionBuilder) {
        LogMissingBuilder(L"GetParameterDescription", L"parameter description");
        return IParameterDescriptionBuilder::kEmptyDescription;
    }
    m_descriptionBuilder->SetMemory(m_parameters.GetMemory(memory));
    // This request carries no enabled state, so the parameter is described as enabled.
    return m_descriptionBuilder->GetParameterDescription(id, true);
}

std::wstring CUIService::SetEngineeringValue(MemoryId memory, ParameterId id, const std::wstring& value)
{
    try {
        // An invalid_argument is answered as a memory that does not exist, any other exception as
        // an unknown error.
        return StoreValue(memory, id, value);
    } catch (const std::invalid_argument&) {
        return LogRefusal(L"UISERVICE_NONEXISTENT_VIEW");
    } catch (...) {
        return LogRefusal(L"UISERVICE_UNKNOWN_ERROR");
    }
}

void CUIService::SetParameterDescriptionBuilder(std::unique_ptr<IParameterDescriptionBuilder> builder)
{
    // A service that failed to start stays without builders.
    if (!m_viewBuilder)
        return;
    // The view builder gets the new pointer first: the move below destroys the old builder, which
    // it would otherwise still point to. Null passes through both steps and turns parameter
    // descriptions off.
    m_viewBuilder->SetDescriptionBuilder(builder.get());
    m_descriptionBuilder = std::move(builder);
}

void CUIService::CreateBuilders(const std::wstring& directory, IOperations* operations)
{
    // The order follows the borrowing: CViewBuilder takes raw pointers to the other two, so both
    // must exist before it. LoadLayout throws when the file is missing or damaged, and then
    // neither of the later builders is made.
    m_layoutBuilder = std::make_unique<CLayoutBuilder>();
    m_layoutBuilder->LoadLayout(directory);
    // The registry stands in until the first request names its memory.
    m_descriptionBuilder = std::make_unique<CParameterDescriptionBuilder>(m_parameters);
    m_viewBuilder =
        std::make_unique<CViewBuilder>(m_parameters, m_layoutBuilder.get(), m_descriptionBuilder.get(), operations);
}

void CUIService::DeleteBuilders()
{
    // The borrower goes first, so its raw pointers do not outlive the builders behind them.
    m_viewBuilder.reset();
    m_descriptionBuilder.reset();
    m_layoutBuilder.reset();
}

bool CUIService::PrepareViewBuilder(MemoryId memory)
{
    if (!m_viewBuilder) {
        LogMissingBuilder(L"GetViewData", L"view");
        return false;
    }
    // A memory that does not exist throws here, and the exception passes through GetViewData to
    // its caller.
    m_viewBuilder->SetMemory(m_parameters.GetMemory(memory));
    return true;
}

// The two words complete one sentence: GetViewData and view give "Error in CUIService::GetViewData
// - there is no view builder available".
void CUIService::LogMissingBuilder(const wchar_t* operation, const wchar_t* builder)
{
    m_common.GetDeviceModelLogger().LogError(std::wstring(L"Error in CUIService::") + operation + L" - there is no " +
                                             builder + L" builder available");
}

// The parameter locks its own bytes. The lock is not held around that: an observer of the value may have the frame save
// the data set, which takes the same lock on the frame's thread.
std::wstring CUIService::StoreValue(MemoryId memory, ParameterId id, const std::wstring& value)
{
    CParameterBase* parameter = m_parameters.GetMemory(memory).GetParameter(id);
    if (!parameter)
        return LogRefusal(L"UISERVICE_NONEXISTENT_PARAM", L"ParameterID: " + std::to_wstring(id));

    // Taken before the change, because the audit event needs the old and the new displayed text
    // and the parameter shows only the new one afterwards.
    const std::wstring before = GetDisplayedValue(*parameter);
    std::wstring reason;
    // A refusal is returned without a log entry or an audit event. The parameter's own reason
    // takes precedence; the general text stands in when it gives none.
    if (!parameter->SetValueFromText(value, reason))
        return reason.empty() ? Translate(L"UISERVICE_UNKNOWN_FAIL") : reason;

    // Held back until the user applies or discards the edit session.
    m_audit.LogAuditEvent(BuildChangeEvent(*parameter, before, GetDisplayedValue(*parameter)), true);
    return {};
}

std::wstring CUIService::LogRefusal(const wchar_t* textKey, const std::wstring& details)
{
    // Translated once, so the log and the user get the same words. The details, such as the
    // parameter id, go to the log only.
    const std::wstring text = Translate(textKey);
    m_common.GetDeviceModelLogger().LogError(text, details);
    return text;
}
