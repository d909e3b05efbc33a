#include "dtm/device_model/services/methods/CMethodBase.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/services/methods/CBuiltInLibrary.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"
#include "dtm/device_model/services/methods/CMethodVariableVM.h"
#include "dtm/device_model/services/methods/MethodExceptions.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/IUINotifier.h"

CMethodBase::CMethodBase(CMethodEnvironment& environment, MethodId id, std::wstring label, std::wstring help)
    : m_environment(environment), m_id(id), m_label(std::move(label)), m_help(std::move(help))
{
}

std::wstring CMethodBase::Execute(const std::wstring& argument, IMethod* caller)
{
    std::wstring result;
    const bool completed = RunWithLocals(argument, caller, result);
    ClearCancel();
    if (!completed)
        Abort();
    if (!m_quiet)
        m_environment.GetUserInterfaces().NotifyAll(Notification::MethodEnded, {});
    return result;
}

// The page that the user sees may be an abort method's.
void CMethodBase::Cancel()
{
    m_cancelled = true;
    GetLibrary().Cancel();
    if (IMethod* abortMethod = m_runningAbortMethod)
        abortMethod->Cancel();
}

void CMethodBase::Response(const std::wstring& answer)
{
    if (IMethod* abortMethod = m_runningAbortMethod)
        abortMethod->Response(answer);
    else
        GetLibrary().Response(answer);
}

void CMethodBase::ClearCancel()
{
    m_cancelled = false;
    GetLibrary().ClearCancel();
}

std::wstring CMethodBase::GetName() const
{
    return m_environment.GetCommonServices().GetNameLookup().GetName(m_id);
}

bool CMethodBase::AddAbortMethod(IMethod& method)
{
    m_abortMethods.push_back(&method);
    return true;
}

void CMethodBase::RemoveAbortMethod(MethodId id)
{
    RemoveFirstAbortMethod([&](IMethod* method) { return method->GetId() == id; });
}

void CMethodBase::RemoveAbortMethod(const std::wstring& name)
{
    RemoveFirstAbortMethod([&](IMethod* method) { return method->GetName() == name; });
}

void CMethodBase::ThrowMethodAbort()
{
    throw method_abort_exception();
}

void CMethodBase::SetProgress(int percent, bool show, const std::wstring& message, bool notify)
{
    if (notify)
        m_environment.GetFrame().SignalProgress(message, percent, show);
}

bool CMethodBase::RunWithLocals(const std::wstring& argument, IMethod* caller, std::wstring& result)
{
    CBinaryBuffer buffer;
    CMethodVariableVM locals(buffer, m_environment.GetCommonServices());
    m_locals = &locals;
    GetLibrary().SetLocalVariableAccess(&locals);
    GetLibrary().SetMasks(&m_masks);

    bool completed = true;
    try {
        result = Run(argument, caller);
    } catch (...) {
        completed = false; // cancelled, given up or failed: the abort methods clean up after all three
    }

    GetLibrary().SetMasks(nullptr);
    GetLibrary().SetLocalVariableAccess(nullptr);
    m_locals = nullptr;
    return completed;
}

void CMethodBase::Abort()
{
    try {
        // A copy, since an abort method may change its caller's list.
        for (IMethod* method : std::vector(m_abortMethods)) {
            method->ClearCancel();
            m_runningAbortMethod = method;
            method->Execute({}, this);
        }
    } catch (...) {
        LogFailure(L"Method abort handler failed.");
    }
    m_runningAbortMethod = nullptr;
}

void CMethodBase::RemoveFirstAbortMethod(const std::function<bool(IMethod*)>& matches)
{
    try {
        if (const auto found = std::ranges::find_if(m_abortMethods, matches); found != m_abortMethods.end())
            m_abortMethods.erase(found);
    } catch (...) {
        LogFailure(L"RemoveAbortMethod failed.");
    }
}

void CMethodBase::LogFailure(const wchar_t* message) const
{
    m_environment.GetCommonServices().GetDeviceModelLogger().LogError(message, CurrentException().GetErrorText());
}
