// What every device method shares: local variables, cancelling, abort methods and the closing of its page.
#pragma once

#include "dtm/device_model/services/methods/CBuiltInMasks.h"
#include "dtm/device_model/services/methods/IMethod.h"

#include <atomic>
#include <functional>
#include <vector>

class CBuiltInLibrary;
class CMethodEnvironment;
class CMethodVariableVM;

class CMethodBase : public IMethod {
public:
    /// The label and the help are text keys; the label heads every page of the method.
    CMethodBase(CMethodEnvironment& environment, MethodId id, std::wstring label, std::wstring help);

    std::wstring Execute(const std::wstring& argument, IMethod* caller) override;
    void Cancel() override;
    void Response(const std::wstring& answer) override;
    void ClearCancel() override;

    bool IsQuiet() const override { return m_quiet; }
    IMethod* GetRunningAbortMethod() const override { return m_runningAbortMethod; }
    MethodId GetId() const override { return m_id; }
    std::wstring GetName() const override;
    std::wstring GetLabel() const override { return m_label; }
    std::wstring GetHelp() const override { return m_help; }

    bool AddAbortMethod(IMethod& method) override;
    // These two remove the first match only.
    void RemoveAbortMethod(MethodId id);
    void RemoveAbortMethod(const std::wstring& name);
    void RemoveAllAbortMethods() { m_abortMethods.clear(); }

protected:
    /// The body. Any exception ends the run and starts the abort methods.
    virtual std::wstring Run(const std::wstring& argument, IMethod* caller) = 0;
    virtual CBuiltInLibrary& GetLibrary() = 0;

    CMethodEnvironment& GetEnvironment() const { return m_environment; }
    CBuiltInMasks& GetMasks() { return m_masks; }
    /// Only while Run runs.
    CMethodVariableVM& GetLocalVariables() const { return *m_locals; }

    bool IsCancelled() const { return m_cancelled; }
    [[noreturn]] static void ThrowMethodAbort();
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    /// Reaches the frame only when `notify` is set.
    void SetProgress(int percent, bool show, const std::wstring& message, bool notify);

private:
    bool RunWithLocals(const std::wstring& argument, IMethod* caller, std::wstring& result);
    void Abort();
    void RemoveFirstAbortMethod(const std::function<bool(IMethod*)>& matches);
    void LogFailure(const wchar_t* message) const;

    CMethodEnvironment& m_environment;
    MethodId m_id;
    std::wstring m_label;
    std::wstring m_help;
    bool m_quiet = false;
    CBuiltInMasks m_masks;
    CMethodVariableVM* m_locals = nullptr;
    std::vector<IMethod*> m_abortMethods;
    std::atomic<IMethod*> m_runningAbortMethod = nullptr;
    std::atomic<bool> m_cancelled = false;
};
