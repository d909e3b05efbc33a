#include "dtm/device_model/services/methods/COperations.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"

COperations::COperations(CMethodEnvironment& environment)
    : m_environment(environment), m_store(environment.GetCommonServices())
{
    m_environment.SetMethodStore(&m_store);
}

bool COperations::InvokeMethod(MethodId id)
{
    IMethod* method = BeginRun(id);
    if (!method)
        return true;
    try {
        method->Execute({}, nullptr);
    } catch (...) {
        EndRun();
        throw;
    }
    EndRun();
    return true;
}

bool COperations::InvokeMethodByName(const std::wstring& name)
{
    return InvokeMethod(LookUp(name));
}

IMethod* COperations::GetMethodByName(const std::wstring& name)
{
    return m_store.Find(LookUp(name));
}

bool COperations::Cancel()
{
    const std::lock_guard lock(m_lock);
    if (m_running)
        m_running->Cancel();
    else
        Logger().Log(ModelLogLevel::Warning, L"Corruption in Method Layer",
                     L"There is a cancel but no method is running.");
    return m_running != nullptr;
}

bool COperations::Response(const std::wstring& answer)
{
    const std::lock_guard lock(m_lock);
    if (m_running)
        m_running->Response(answer);
    else
        Logger().LogError(L"There was a response for a method which is not running", answer);
    return m_running != nullptr;
}

void COperations::Interrupt()
{
    m_environment.SetInterrupted(true);
}

void COperations::Resume()
{
    m_environment.SetInterrupted(false);
}

IMethod* COperations::BeginRun(MethodId id)
{
    const std::lock_guard lock(m_lock);
    if (m_running) {
        Logger().LogError(L"Corruption in Method Layer.", L"There is a method call while another method is running.");
        return nullptr;
    }
    m_running = m_store.Find(id);
    // A cancel that came as the previous run was ending is not meant for this one.
    if (m_running)
        m_running->ClearCancel();
    return m_running;
}

void COperations::EndRun()
{
    const std::lock_guard lock(m_lock);
    m_running = nullptr;
}

MethodId COperations::LookUp(const std::wstring& name) const
{
    return static_cast<MethodId>(m_environment.GetCommonServices().GetNameLookup().GetId(name));
}

IDeviceModelLogger& COperations::Logger() const
{
    return m_environment.GetCommonServices().GetDeviceModelLogger();
}
