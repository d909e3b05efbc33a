/*
 * Plays the frame for a DTM under test. Plain notifications go straight to Record, which keeps
 * each one as a FrameEvent. Yes-or-no requests go through Answer, which asks a small lambda for
 * the decision and then passes the outcome to Record. UserDialog records the question first and
 * lets Press choose the button. The public script steers the decisions and may be changed between
 * calls, or by its own callbacks during one.
 */
#include "testbed/frame/CFrameSite.h"

#include "platform/com/Bstr.h"

namespace testbed {

STDMETHODIMP CFrameSite::SaveRequest(BSTR systemTag, VARIANT_BOOL* result)
{
    // The refusal is tested first, so a refused request never runs save. With no save function set
    // the answer is no.
    return Answer(EventKind::SaveRequest, systemTag, nullptr, result,
                  [&] { return !script.refuseSave && save && save(); });
}

STDMETHODIMP CFrameSite::LockDataSet(BSTR systemTag, VARIANT_BOOL* result)
{
    return Answer(EventKind::LockDataSet, systemTag, nullptr, result, [&] {
        // With refuseSecondLock the first request finds locksHeld at 0, is granted and makes it 1.
        // The next is refused and leaves it at 1, until an unlock brings it back to 0.
        const bool granted = !script.refuseLock && !(script.refuseSecondLock && locksHeld > 0);
        locksHeld += granted ? 1 : 0;
        return granted;
    });
}

STDMETHODIMP CFrameSite::UnlockDataSet(BSTR systemTag, VARIANT_BOOL* result)
{
    return Answer(EventKind::UnlockDataSet, systemTag, nullptr, result, [&] {
        const bool granted = !script.refuseUnlock;
        // A refused unlock leaves the count alone, so the lock still counts as held for
        // refuseSecondLock.
        locksHeld -= granted ? 1 : 0;
        return granted;
    });
}

STDMETHODIMP CFrameSite::GetXmlSchemaPath(BSTR* path)
{
    if (!path)
        return E_POINTER;
    // Detach gives up ownership of the string: the caller frees it, as COM asks for an out
    // parameter.
    return com::Guard([&] {
        *path = com::Bstr(script.schemaPath).Detach();
        return S_OK;
    });
}

STDMETHODIMP CFrameSite::OnParameterChanged(BSTR systemTag, BSTR parameter)
{
    return Record(EventKind::ParameterChanged, systemTag, parameter);
}

STDMETHODIMP CFrameSite::OnErrorMessage(BSTR systemTag, BSTR message)
{
    return Record(EventKind::ErrorMessage, systemTag, message);
}

STDMETHODIMP CFrameSite::OnProgress(BSTR systemTag, BSTR title, short percent, VARIANT_BOOL show)
{
    // Record takes the flag before the number, the reverse of this method's parameters. Both are
    // integers, so a swap would compile without an error.
    return Record(EventKind::Progress, systemTag, title, show, percent);
}

STDMETHODIMP CFrameSite::OnUploadFinished(BSTR invokeId, VARIANT_BOOL success)
{
    // The subject of this event is the invoke id, not a system tag; whoever searches the events
    // has to compare by kind.
    return Record(EventKind::UploadFinished, invokeId, nullptr, success);
}

STDMETHODIMP CFrameSite::OnDownloadFinished(BSTR invokeId, VARIANT_BOOL success)
{
    return Record(EventKind::DownloadFinished, invokeId, nullptr, success);
}

STDMETHODIMP CFrameSite::OnApplicationClosed(BSTR invokeId)
{
    return Record(EventKind::ApplicationClosed, invokeId);
}

STDMETHODIMP CFrameSite::OnFunctionChanged(BSTR systemTag)
{
    return Record(EventKind::FunctionChanged, systemTag);
}

STDMETHODIMP CFrameSite::OnChannelFunctionChanged(BSTR systemTag, BSTR channelPath)
{
    return Record(EventKind::ChannelFunctionChanged, systemTag, channelPath);
}

STDMETHODIMP CFrameSite::OnPrint(BSTR systemTag, BSTR functionCall)
{
    return Record(EventKind::Print, systemTag, functionCall);
}

STDMETHODIMP CFrameSite::OnNavigation(BSTR systemTag)
{
    return Record(EventKind::Navigation, systemTag);
}

STDMETHODIMP CFrameSite::OnOnlineStateChanged(BSTR systemTag, VARIANT_BOOL online)
{
    return Record(EventKind::OnlineStateChanged, systemTag, nullptr, online);
}

STDMETHODIMP CFrameSite::OnPreparedToRelease(BSTR systemTag)
{
    return Record(EventKind::PreparedToRelease, systemTag);
}

STDMETHODIMP CFrameSite::OnPreparedToReleaseCommunication(BSTR systemTag)
{
    return Record(EventKind::PreparedToReleaseCommunication, systemTag);
}

STDMETHODIMP CFrameSite::OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success)
{
    return Record(EventKind::FunctionFinished, invokeId, nullptr, success);
}

STDMETHODIMP CFrameSite::OnScanResponse(BSTR invokeId, BSTR response)
{
    return Record(EventKind::ScanResponse, invokeId, response);
}

STDMETHODIMP CFrameSite::OnStateChanged(BSTR systemTag, BSTR document)
{
    return Record(EventKind::StateChanged, systemTag, document);
}

STDMETHODIMP CFrameSite::OnStartTransaction(BSTR systemTag, VARIANT_BOOL* result)
{
    // A refusal is recorded too, with its flag false.
    return Answer(EventKind::StartTransaction, systemTag, nullptr, result,
                  [&] { return !script.refuseAuditTransaction; });
}

STDMETHODIMP CFrameSite::OnAuditTrailEvent(BSTR systemTag, BSTR entry)
{
    return Record(EventKind::AuditTrailEvent, systemTag, entry);
}

STDMETHODIMP CFrameSite::OnEndTransaction(BSTR systemTag, VARIANT_BOOL* result)
{
    // The end is granted whatever refuseAuditTransaction says. CNotificationRecorder::AwaitIdleDtm
    // waits for this event after its mark, so it has to be recorded.
    return Answer(EventKind::EndTransaction, systemTag, nullptr, result, [] { return true; });
}

STDMETHODIMP CFrameSite::OpenActiveXControlRequest(BSTR systemTag, BSTR functionCall, VARIANT_BOOL* result)
{
    // With no handler set the answer is no; the test also keeps an empty std::function from being
    // called, which would throw.
    return Answer(EventKind::OpenControl, systemTag, functionCall, result,
                  [&] { return script.onOpenControl && script.onOpenControl(com::ToString(functionCall)); });
}

STDMETHODIMP CFrameSite::CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result)
{
    return Answer(EventKind::CloseControl, invokeId, nullptr, result,
                  [&] { return script.onCloseControl && script.onCloseControl(com::ToString(invokeId)); });
}

STDMETHODIMP CFrameSite::UserDialog(BSTR systemTag, BSTR message, BSTR* answer)
{
    // Nothing is recorded when there is nowhere to put the answer. Otherwise the pointer is
    // cleared before any work, so that a failure leaves the caller no stray string to free.
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    return com::Guard([&] {
        // Record reports a failure as an HRESULT from its own Guard, so it has to be checked here
        // or it would be lost. The event is out before Press runs, so onEvent hears of the dialog
        // before onDialog does.
        com::Check(Record(EventKind::UserDialog, systemTag, message));
        *answer = com::Bstr(UserAnswerDocument(Press(ReadUserMessage(com::ToString(message))))).Detach();
        return S_OK;
    });
}

HRESULT CFrameSite::Record(EventKind kind, BSTR subject, BSTR text, VARIANT_BOOL flag, int percent)
{
    return com::Guard([&] {
        // VARIANT_TRUE is -1, not 1, hence the comparison with VARIANT_FALSE.
        const FrameEvent event{kind, com::ToString(subject), com::ToString(text), flag != VARIANT_FALSE, percent};
        events.push_back(event);
        // Each watch gets a copy of its own, so emptying events takes nothing from a wait in
        // progress.
        for (CEventWatch* watch : m_watches)
            watch->m_seen.push_back(event);
        // Comes last, so that a handler already finds the event in the list and in the watches. It
        // is handed the local copy, which stays valid even if the handler empties events.
        if (script.onEvent)
            script.onEvent(event);
        return S_OK;
    });
}

HRESULT CFrameSite::Answer(EventKind kind, BSTR subject, BSTR text, VARIANT_BOOL* result,
                           const std::function<bool()>& decide)
{
    // Without a place for the result, decide does not run and no lock is counted. Otherwise the
    // result starts as VARIANT_FALSE, so a failure before the decision reads as a refusal.
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    return com::Guard([&] {
        // Runs before decide, so a callback can still change the script that the decision reads.
        if (script.whileAnswering)
            script.whileAnswering(kind);
        *result = com::ToVariantBool(decide());
        // The answer becomes the event's flag. By now a granted lock is already in locksHeld, so
        // onEvent sees the new count.
        return Record(kind, subject, text, *result);
    });
}

Button CFrameSite::Press(const UserMessage& message)
{
    // Queued answers come before onDialog, and the message's default button is the last resort.
    // With Yes and No queued, the first dialog gets Yes, the second No, and the third goes to
    // onDialog or the default.
    if (script.dialogAnswers.empty())
        return script.onDialog ? script.onDialog(message) : message.defaultButton;
    const Button pressed = script.dialogAnswers.front();
    script.dialogAnswers.pop_front();
    return pressed;
}

} // namespace testbed
