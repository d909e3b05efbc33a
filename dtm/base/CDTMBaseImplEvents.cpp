// CDTMBaseImpl as IDTMNotification.

#include "dtm/base/CDTMBaseImplMembers.h"

#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/VariantBool.h"
#include "platform/com/Bstr.h"

namespace {

using com::Bstr;

constexpr wchar_t kExplorerProgId[] = L"DTMExplorerUI.ExplorerView";
constexpr wchar_t kTopologyScanSchema[] = L"x-schema:DTMTopologyScanSchema.xml";
constexpr wchar_t kEmptyTopologyScan[] =
    L"<?xml version='1.0'?>\t\t\t\t\t\t\t\t<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml' "
    L"xmlns:dtminfo='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >"
    L"\t\t\t\t\t\t\t\t</TopologyScan>";

/// One call of the frame. Without the interface nothing happens; a failure is traced and goes no further.
class CFrameCall {
public:
    CFrameCall(const IDTMStatus& status, const CGITCookieHolder& frame, const wchar_t* name, const Here& where = {})
        : m_status(status), m_frame(frame), m_name(name), m_where(where)
    {
    }

    /// True when the frame was called and reported no failure.
    template <class Interface, class Method, class... Arguments>
    bool operator()(Method Interface::*method, const Arguments&... arguments) const
    {
        bool succeeded = false;
        const auto call = [&] {
            if (const auto frame = m_frame.Get<Interface>()) {
                const HRESULT result = ((*frame).*method)(Marshal(arguments)...);
                succeeded = SUCCEEDED(result);
                if (!succeeded)
                    TraceFailed(result);
            }
        };
        TraceFailures(m_status.GetTag(), call, m_where);
        return succeeded;
    }

    void TraceFailed(HRESULT result) const
    {
        Trace(LogLevel::Error, m_status.GetTag(), m_name + std::wstring(L" failed!"), std::to_wstring(result), m_where);
    }

private:
    static Bstr Marshal(const std::wstring& text) { return Bstr(text); }
    static VARIANT_BOOL Marshal(bool flag) { return ToVariantBool(flag); }
    static short Marshal(int number) { return static_cast<short>(number); }
    static VARIANT_BOOL* Marshal(VARIANT_BOOL* answer) { return answer; }

    const IDTMStatus& m_status;
    const CGITCookieHolder& m_frame;
    const wchar_t* m_name;
    Here m_where;
};

bool IsTopologyScan(const std::wstring& response)
{
    try {
        GetXMLLoader().CheckNamespace(GetXMLLoader().LoadFromString(response), kTopologyScanSchema);
        return true;
    } catch (...) {
        return false;
    }
}

template <class Method>
void TellExplorer(const CDTMBaseImpl& dtm, Method method, const std::wstring& invokeId, const std::wstring& response,
                  const Here& where = {})
{
    const auto tell = [&] {
        if (const auto explorer = dtm.GetContainer().As<IDtmSingleDeviceDataAccessEvents>()) {
            ((*explorer).*method)(Bstr(invokeId), Bstr(response));
            dtm.GetUIManager().NotifyControl(kExplorerProgId, Notification::FrameMessage, response);
        }
    };
    TraceFailures(dtm.GetTag(), tell, where);
}

} // namespace

void CDTMBaseImpl::SignalParameterChanged()
{
    CFrameCall(*this, m_members->events, L"OnParameterChanged")(&IDtmEvents::OnParameterChanged, GetSystemTag(),
                                                                std::wstring());
}

bool CDTMBaseImpl::SignalSaveRequest()
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    if (!CFrameCall(*this, m_members->container, L"SaveRequest")(&IFdtContainer::SaveRequest, GetSystemTag(),
                                                                 &accepted))
        return false;
    if (!IsVariantTrue(accepted))
        Trace(LogLevel::Error, GetTag(), L"SaveRequest was not accepted!");
    return IsVariantTrue(accepted);
}

void CDTMBaseImpl::SignalFunctionChanged()
{
    CFrameCall(*this, m_members->events, L"OnFunctionChanged")(&IDtmEvents::OnFunctionChanged, GetSystemTag());
}

void CDTMBaseImpl::SignalFunctionFinished(const std::wstring& invokeId, bool success)
{
    CFrameCall(*this, m_members->events, L"OnInvokedFunctionFinished")(&IDtmEvents::OnInvokedFunctionFinished, invokeId,
                                                                       success);
}

void CDTMBaseImpl::SingalApplicationClosed(const std::wstring& invokeId)
{
    CFrameCall(*this, m_members->events, L"OnApplicationClosed")(&IDtmEvents::OnApplicationClosed, invokeId);
}

void CDTMBaseImpl::SignalPreparedToRelease()
{
    CFrameCall(*this, m_members->events, L"OnPreparedToRelease")(&IDtmEvents::OnPreparedToRelease, GetSystemTag());
}

void CDTMBaseImpl::SignalScanResponse(const std::wstring& invokeId, const std::wstring& response)
{
    const CFrameCall toEvents(*this, m_members->events, L"OnScanResponse");
    if (IsTopologyScan(response))
        toEvents(&IDtmEvents::OnScanResponse, invokeId, response);
    else if (m_members->scanEvents.GetCookie() != 0)
        CFrameCall(*this, m_members->scanEvents, L"OnScanResponse")(&IDtmScanEvents::OnScanResponse, invokeId,
                                                                    response);
    else if (GetFdtVersion() == FdtVersion::V1_2) // this frame cannot read the response, but it waits for one
        toEvents(&IDtmEvents::OnScanResponse, invokeId, std::wstring(kEmptyTopologyScan));
}

void CDTMBaseImpl::SignalError(const std::wstring& message)
{
    {
        // A stored data set is loaded before the frame is known; what went wrong there is told once it is.
        CAutoLock lock(m_members->lock);
        if (m_members->untoldErrors) {
            m_members->untoldErrors->push_back(message);
            return;
        }
    }
    CFrameCall(*this, m_members->events, L"OnErrorMessage")(&IDtmEvents::OnErrorMessage, GetSystemTag(), message);
}

void CDTMBaseImpl::SignalOnlineStateChanged(bool online)
{
    CFrameCall(*this, m_members->events, L"OnOnlineStateChanged")(&IDtmEvents::OnOnlineStateChanged, GetSystemTag(),
                                                                  online);
}

void CDTMBaseImpl::SignalPreparedToReleaseCommunication()
{
    CFrameCall(*this, m_members->events,
               L"OnPreparedToReleaseCommunication")(&IDtmEvents::OnPreparedToReleaseCommunication, GetSystemTag());
}

void CDTMBaseImpl::SignalProgress(const std::wstring& title, int percent, bool show)
{
    CFrameCall(*this, m_members->events, L"OnProgress")(&IDtmEvents::OnProgress, GetSystemTag(), title, percent, show);
}

void CDTMBaseImpl::SignalUploadFinished(const std::wstring& invokeId, bool success)
{
    if (success)
        MarkEqualToDevice();
    CFrameCall(*this, m_members->events, L"OnUploadFinished")(&IDtmEvents::OnUploadFinished, invokeId, success);
}

void CDTMBaseImpl::SignalDownloadFinished(const std::wstring& invokeId, bool success)
{
    if (success)
        MarkEqualToDevice();
    CFrameCall(*this, m_members->events, L"OnDownloadFinished")(&IDtmEvents::OnDownloadFinished, invokeId, success);
}

void CDTMBaseImpl::MarkEqualToDevice()
{
    TraceFailures(GetTag(), [&] {
        SetIsModifiedInDevice(false);
        SetDataSetState(DataSetState::AllDataLoaded);
    });
}

void CDTMBaseImpl::SignalPrint(int functionId, bool checkPrintable)
{
    std::wstring call;
    if (TraceFailures(GetTag(), [&] { call = m_members->functions.GetPrintFunctionCall(functionId, checkPrintable); }))
        CFrameCall(*this, m_members->events, L"OnPrint")(&IDtmEvents::OnPrint, GetSystemTag(), call);
}

bool CDTMBaseImpl::SignalAuditTrailTransaction(bool start)
{
    const CFrameCall call(*this, m_members->auditTrailEvents, start ? L"OnStartTransaction" : L"OnEndTransaction");
    const auto method = start ? &IDtmAuditTrailEvents::OnStartTransaction : &IDtmAuditTrailEvents::OnEndTransaction;
    VARIANT_BOOL accepted = VARIANT_FALSE;
    if (!call(method, GetSystemTag(), &accepted))
        return false;
    if (!IsVariantTrue(accepted))
        call.TraceFailed(S_OK);
    return IsVariantTrue(accepted);
}

void CDTMBaseImpl::SignalAuditTrailEvent(const std::wstring& document)
{
    TraceFailures(GetTag(), [&] {
        GetXMLLoader().Validate(L"CDTMBaseImpl::SignalAuditTrailEvent", document);
        if (const auto auditTrail = GetAuditTrailEvents())
            auditTrail->OnAuditTrailEvent(Bstr(GetSystemTag()), Bstr(document));
    });
}

void CDTMBaseImpl::SignalExplorerEvent1(const std::wstring& invokeId, const std::wstring& response)
{
    TellExplorer(*this, &IDtmSingleDeviceDataAccessEvents::OnItemListResponse, invokeId, response);
}

void CDTMBaseImpl::SignalExplorerEvent3(const std::wstring& invokeId, const std::wstring& response)
{
    TellExplorer(*this, &IDtmSingleDeviceDataAccessEvents::OnReadResponse, invokeId, response);
}

void CDTMBaseImpl::SignalExplorerEvent4(const std::wstring& invokeId, const std::wstring& response)
{
    TellExplorer(*this, &IDtmSingleDeviceDataAccessEvents::OnWriteResponse, invokeId, response);
}
