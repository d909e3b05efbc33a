// Takes the frame's upload and download requests from their arrival to their finished event.
#pragma once

#include "common/ParameterId.h"
#include "dtm/core/CommandRequest.h"
#include "dtm/device_model/services/transfer/ITransferService.h"

#include <mutex>
#include <optional>
#include <vector>

class CConnection;
class CDTMBase;
class CRequestQueue;
class CStringObject;
class IDeviceModel;

/// A transfer is a request of the kind Upload or Download, whose text is the frame's invoke identifier.
class CTransferController {
public:
    CTransferController(CDTMBase& dtm, IDeviceModel& model, CRequestQueue& queue, CConnection& connection,
                        CStringObject& tag)
        : m_dtm(dtm), m_model(model), m_queue(queue), m_connection(connection), m_tag(tag)
    {
    }

    // On the frame's thread.
    /// True when the transfer was queued; throws in a state that allows none.
    bool Request(const CommandRequest& transfer);
    /// Does nothing unless that transfer waits or runs. A transfer that stops for this raises no finished event; one
    /// that is waiting for an answer gives it up when it does not come soon.
    void Cancel(const std::wstring& invokeId);
    /// Ends a transfer that was taken out of the queue, as cancelled or, for one that could not start, as failed.
    void Abandon(const CommandRequest& transfer, TransferOutcome outcome = TransferOutcome::Aborted);

    /// On the worker thread. The parameters of its list that the device has carried out, from the start of the list:
    /// all of them when the transfer finished, and as far as it came when it stopped on the way.
    std::vector<ParameterId> Run(const CommandRequest& transfer);

private:
    ITransferService* Service(CommandRequest::Kind kind) const;
    TransferOutcome Perform(const CommandRequest& transfer);
    void ReportRefusedLock(const CommandRequest& transfer);
    void SignalFinished(const CommandRequest& transfer, bool success);
    void NotifyEnded(const CommandRequest& transfer, TransferOutcome outcome);

    CDTMBase& m_dtm;
    IDeviceModel& m_model;
    CRequestQueue& m_queue;
    CConnection& m_connection;
    CStringObject& m_tag;

    /// Guards the invoke identifier of the transfer that runs, and the waits that its cancel shortens.
    std::mutex m_runningLock;
    std::optional<std::wstring> m_running;
};
