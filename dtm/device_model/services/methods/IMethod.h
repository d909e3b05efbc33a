// A device method: a procedure that takes the user through a task on the device.
#pragma once

#include "dtm/device_model/services/methods/IOperations.h"

class IMethod {
public:
    virtual ~IMethod() = default;

    /// Runs the method to its end and answers its result, which is empty for a run that was cut short.
    virtual std::wstring Execute(const std::wstring& argument, IMethod* caller) = 0;

    // From any thread, while the method runs.
    virtual void Cancel() = 0;
    virtual void Response(const std::wstring& answer) = 0;
    /// Drops a cancel request that no run has consumed.
    virtual void ClearCancel() = 0;

    /// A quiet method does not tell the user interface that it has ended.
    virtual bool IsQuiet() const = 0;
    virtual IMethod* GetRunningAbortMethod() const = 0;
    virtual MethodId GetId() const = 0;
    virtual std::wstring GetName() const = 0;
    virtual std::wstring GetLabel() const = 0;
    virtual std::wstring GetHelp() const = 0;

    /// Abort methods clean up, in the order of their addition, after a run that was cut short. Not owned.
    virtual bool AddAbortMethod(IMethod& method) = 0;
};
