/*
 * Takes an upload or download from the frame's request to its finished event and the notice to the
 * user interfaces. Request announces and queues it on the frame's thread, Run performs it on the
 * worker with the data set locked, and Cancel and Abandon end it early. The invoke identifier in
 * the request's text ties these steps together: the service learns it before the request is
 * queued. While the transfer runs, m_running holds it under m_runningLock, which lets Cancel tell
 * a running transfer from one that still waits.
 */
#include "dtm/core/CTransferController.h"

#include "dtm/base/CDTMBase.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/core/CConnection.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/device_model/IDeviceModel.h"
#include "dtm/device_model/services/transfer/IDownloadService.h"
#include "dtm/device_model/services/transfer/IUploadService.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CStringObject.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>

namespace {

using Kind = CommandRequest::Kind;

bool IsUpload(const CommandRequest& transfer)
{
    return transfer.kind == Kind::Upload;
}

const wchar_t* ToText(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Finished: return Notification::kTransferSucceeded;
    case TransferOutcome::Aborted: return L"Canceled";
    default: return L"Error";
    }
}

} // namespace

bool CTransferController::Request(const CommandRequest& transfer)
{
    m_dtm.GetUIManager().NotifyAll(IsUpload(transfer) ? Notification::UploadRequested : Notification::DownloadRequested,
                                   {});
    m_dtm.VerifyCondition(Condition::DtmOnlineParameter);

    // The service gets the identifier before the push, because the worker may take up the transfer
    // as soon as it is queued.
    ITransferService& service = *Service(transfer.kind);
    service.SetInvokeId(transfer.text);
    // Stays false unless Push returns true, so a push that throws counts as not queued.
    bool queued = false;
    TraceFailures(m_dtm.GetTraceContext(), [&] {
        queued =
            m_queue.Push(transfer, IsUpload(transfer) ? CRequestQueue::Position::Tail : CRequestQueue::Position::Ahead);
    });
    // Takes back the SetInvokeId above, since no run will follow for this identifier.
    if (!queued)
        service.Forget(transfer.text);
    return queued;
}

void CTransferController::Cancel(const std::wstring& invokeId)
{
    // "Canceled" is left to the worker: only it knows whether the transfer still stopped in time.
    for (const Kind kind : {Kind::Upload, Kind::Download}) {
        // The identifier does not tell the kind, so both services are asked, and the first whose
        // Abort returns true ends the search. A model may lack either service here.
        if (ITransferService* service = Service(kind); service && service->Abort(invokeId)) {
            // The transfer stops before its next exchange; a device that no longer answers must not keep it from it.
            const std::lock_guard lock(m_runningLock);
            // Compared under the lock with which Run sets and clears m_running: a transfer that
            // only waits in the queue does not shorten the waits of the one that runs.
            if (m_running == invokeId)
                m_connection.ShortenWaits(true);
            return;
        }
    }
}

// For a transfer that never reached Perform, so no data set lock is released here. The finished
// event reports no success whatever the outcome, which only selects the text for the user
// interfaces.
void CTransferController::Abandon(const CommandRequest& transfer, TransferOutcome outcome)
{
    Service(transfer.kind)->Forget(transfer.text);
    SignalFinished(transfer, false);
    NotifyEnded(transfer, outcome);
}

std::vector<ParameterId> CTransferController::Run(const CommandRequest& transfer)
{
    CPersistenceManager& persistence = m_dtm.GetPersistenceManager();
    switch (persistence.TryLockDataSet()) {
    case CPersistenceManager::LockAnswer::Granted: break;
    case CPersistenceManager::LockAnswer::Refused: ReportRefusedLock(transfer); return {};
    case CPersistenceManager::LockAnswer::Cut:
        // The frame took the channel back before it had answered: the transfer ends as one that the release dropped.
        Trace(LogLevel::Warning, m_dtm.GetTraceContext(),
              L"The transfer did not start: the channel was taken back while the frame answered its lock");
        Abandon(transfer);
        return {};
    }

    {
        const std::lock_guard lock(m_runningLock);
        m_running = transfer.text;
    }
    const TransferOutcome outcome = Perform(transfer);
    {
        const std::lock_guard lock(m_runningLock);
        // Both are reset under one lock. A cancel that comes later finds no match and cannot leave
        // the waits shortened for the next request.
        m_running.reset();
        m_connection.ShortenWaits(false);
    }
    if (outcome != TransferOutcome::Aborted)
        SignalFinished(transfer, outcome == TransferOutcome::Finished);
    persistence.UnlockDataSet();
    if (!IsUpload(transfer))
        m_dtm.SetIsCommunicating(false);
    NotifyEnded(transfer, outcome);
    const ITransferService& service = *Service(transfer.kind);
    const std::vector<ParameterId>& list = service.GetParameters();
    // Carried is capped at the length of the list, so the end iterator stays within it: 3 carried
    // of 5 gives the first three, and a count of 7 would give all five.
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(service.Carried(), list.size()))};
}

ITransferService* CTransferController::Service(Kind kind) const
{
    if (kind == Kind::Upload)
        return m_model.GetUploadService();
    return m_model.GetDownloadService();
}

// Turns any exception into Failed, so that Run still clears m_running, raises the finished event
// and unlocks the data set.
TransferOutcome CTransferController::Perform(const CommandRequest& transfer)
{
    try {
        return IsUpload(transfer) ? m_model.GetUploadService()->PerformUploadFromDevice(transfer.text)
                                  : m_model.GetDownloadService()->PerformDownloadToDevice(transfer.text);
    } catch (...) {
        TraceCurrentException(m_dtm.GetTraceContext());
        Service(transfer.kind)->Forget(transfer.text);
        return TransferOutcome::Failed;
    }
}

void CTransferController::ReportRefusedLock(const CommandRequest& transfer)
{
    Service(transfer.kind)->Forget(transfer.text);
    m_dtm.SignalError(IsUpload(transfer) ? L"Locking data set failed. Uploading parameters can not be performed."
                                         : L"Locking data set failed. Downloading parameters can not be performed.");
    // Someone else holds the data set, so the tag that came with the connection is no reason to save it.
    if (IsUpload(transfer))
        m_tag.ClearDirty();
    SignalFinished(transfer, false);
}

void CTransferController::SignalFinished(const CommandRequest& transfer, bool success)
{
    if (IsUpload(transfer))
        m_dtm.SignalUploadFinished(transfer.text, success);
    else
        m_dtm.SignalDownloadFinished(transfer.text, success);
}

void CTransferController::NotifyEnded(const CommandRequest& transfer, TransferOutcome outcome)
{
    m_dtm.GetUIManager().NotifyAll(IsUpload(transfer) ? Notification::UploadEnded : Notification::DownloadEnded,
                                   ToText(outcome));
}
