// The object that a frame hands to a DTM in Environment: it records what it is told and answers requests by its script.
#pragma once

#include "idl/Interfaces.h"
#include "platform/com/Object.h"
#include "testbed/frame/CEventWatch.h"
#include "testbed/frame/FrameScript.h"

#include <vector>

namespace testbed {

// Lives in the frame's apartment, so calls from the DTM's threads arrive only while that thread pumps messages.
class CFrameSite : public com::Object<FdtDual<IFdtContainer>, FdtDual<IDtmEvents>, FdtDual<IDtmEvents2>,
                                      FdtDual<IDtmAuditTrailEvents>, FdtDual<IFdtActiveX>, FdtDual<IFdtDialog>> {
public:
    FrameScript script;
    // What the DTM has told the frame, for a test to read; anyone may empty it. A wait reads its own watch instead.
    std::vector<FrameEvent> events;
    // Stores the data set when a save request is not refused.
    std::function<bool()> save;
    // The locks that the frame granted and has not had back; below 0 after an unlock of a lock that it did not grant.
    int locksHeld = 0;

    STDMETHODIMP SaveRequest(BSTR systemTag, VARIANT_BOOL* result) override;
    STDMETHODIMP LockDataSet(BSTR systemTag, VARIANT_BOOL* result) override;
    STDMETHODIMP UnlockDataSet(BSTR systemTag, VARIANT_BOOL* result) override;
    STDMETHODIMP GetXmlSchemaPath(BSTR* path) override;

    STDMETHODIMP OnParameterChanged(BSTR systemTag, BSTR parameter) override;
    STDMETHODIMP OnErrorMessage(BSTR systemTag, BSTR message) override;
    STDMETHODIMP OnProgress(BSTR systemTag, BSTR title, short percent, VARIANT_BOOL show) override;
    STDMETHODIMP OnUploadFinished(BSTR invokeId, VARIANT_BOOL success) override;
    STDMETHODIMP OnDownloadFinished(BSTR invokeId, VARIANT_BOOL success) override;
    STDMETHODIMP OnApplicationClosed(BSTR invokeId) override;
    STDMETHODIMP OnFunctionChanged(BSTR systemTag) override;
    STDMETHODIMP OnChannelFunctionChanged(BSTR systemTag, BSTR channelPath) override;
    STDMETHODIMP OnPrint(BSTR systemTag, BSTR functionCall) override;
    STDMETHODIMP OnNavigation(BSTR systemTag) override;
    STDMETHODIMP OnOnlineStateChanged(BSTR systemTag, VARIANT_BOOL online) override;
    STDMETHODIMP OnPreparedToRelease(BSTR systemTag) override;
    STDMETHODIMP OnPreparedToReleaseCommunication(BSTR systemTag) override;
    STDMETHODIMP OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success) override;
    STDMETHODIMP OnScanResponse(BSTR invokeId, BSTR response) override;
    STDMETHODIMP OnStateChanged(BSTR systemTag, BSTR document) override;

    STDMETHODIMP OnStartTransaction(BSTR systemTag, VARIANT_BOOL* result) override;
    STDMETHODIMP OnAuditTrailEvent(BSTR systemTag, BSTR entry) override;
    STDMETHODIMP OnEndTransaction(BSTR systemTag, VARIANT_BOOL* result) override;

    STDMETHODIMP OpenActiveXControlRequest(BSTR systemTag, BSTR functionCall, VARIANT_BOOL* result) override;
    STDMETHODIMP CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result) override;
    STDMETHODIMP UserDialog(BSTR systemTag, BSTR message, BSTR* answer) override;

private:
    friend class CEventWatch;

    HRESULT Record(EventKind kind, BSTR subject, BSTR text = nullptr, VARIANT_BOOL flag = VARIANT_FALSE,
                   int percent = 0);
    HRESULT Answer(EventKind kind, BSTR subject, BSTR text, VARIANT_BOOL* result, const std::function<bool()>& decide);
    Button Press(const UserMessage& message);

    std::vector<CEventWatch*> m_watches;
};

} // namespace testbed
