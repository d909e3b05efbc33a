// The state of one DTM, the flags that its user interfaces display, and the checks of calls against that state.
#pragma once

#include "dtm/documents/Condition.h"
#include "dtm/documents/DtmState.h"
#include "dtm/documents/OutgoingCondition.h"
#include "dtm/runtime/FdtTypes.h"

#include <string>

// Any thread may call. A setter tells the user interfaces only when the value changed.
class IDTMStatus {
public:
    virtual ~IDTMStatus() = default;

    // The argument is empty, or the FDT communication error that ended a connection. Throws for a refused transition.
    virtual void SetState(DtmState state, bool force = false, const std::wstring& argument = {}) = 0;
    virtual DtmState GetState() const = 0;

    // Both throw RejectedByStateMachine when the current state does not allow the call.
    virtual void VerifyCondition(Condition condition) const = 0;
    virtual void VerifyCondition(OutgoingCondition condition) const = 0;

    virtual void SetDataSetState(DataSetState state) = 0;
    virtual DataSetState GetDataSetState() const = 0;
    virtual void SetIsModifiedInDevice(bool modified) = 0;
    virtual bool IsModifiedInDevice() const = 0;
    virtual void SetIsCommunicating(bool communicating) = 0;
    virtual void CanOpenPrivateDialog(bool enabled) = 0;
    virtual bool IsPrivateDialogEnabled() const = 0;

    // A busy DTM refuses to be released or deleted and to give up its channel.
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;

    virtual void SetStatusText(const std::wstring& text) = 0;
    virtual std::wstring GetStatusText() const = 0;

    // The device's tag, which is also the context of trace entries.
    virtual std::wstring GetTag() const = 0;
    // The name under which the frame knows this DTM.
    virtual std::wstring GetSystemTag() const = 0;
    virtual std::wstring GetVersionInfo() const = 0;
    virtual FdtVersion GetFdtVersion() const = 0;
    virtual std::wstring GetLanguageText() const = 0;
};
