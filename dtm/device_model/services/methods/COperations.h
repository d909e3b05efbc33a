// The dispatcher of the method layer.
#pragma once

#include "dtm/device_model/services/methods/CMethodStore.h"

#include <mutex>

class CMethodEnvironment;
class IDeviceModelLogger;

class COperations : public IOperations {
public:
    /// Registers its store with the environment, through which the methods are added.
    explicit COperations(CMethodEnvironment& environment);

    bool InvokeMethod(MethodId id) override;
    bool InvokeMethodByName(const std::wstring& name) override;
    IMethod* GetMethodByName(const std::wstring& name) override;
    bool Cancel() override;
    bool Response(const std::wstring& answer) override;
    void Interrupt() override;
    void Resume() override;

private:
    IMethod* BeginRun(MethodId id);
    void EndRun();
    MethodId LookUp(const std::wstring& name) const;
    IDeviceModelLogger& Logger() const;

    CMethodEnvironment& m_environment;
    CMethodStore m_store;

    std::mutex m_lock;
    IMethod* m_running = nullptr;
};
