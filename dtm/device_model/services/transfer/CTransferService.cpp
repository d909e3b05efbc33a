#include "dtm/device_model/services/transfer/CTransferService.h"

#include "dtm/device_model/IAuditService.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/IIdentificationService.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CAuditTrailEvent.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CatchRule.h"

#include <thread>

namespace {

constexpr unsigned kComplete = 100;
constexpr unsigned kHalfway = 50;
constexpr std::chrono::milliseconds kPauseAfterIdentification{20};

/// Makes exchanges pack from, and unpack into, the data set for as long as it lives. Only the thread that makes the
/// exchanges changes the selection, so no answer can land in a memory that it was not meant for.
class CDataSetSelection {
public:
    explicit CDataSetSelection(IParameters& parameters) : m_parameters(parameters)
    {
        const CValueLock lock(m_parameters);
        m_previous = m_parameters.GetSelectedSetId();
        m_parameters.SelectMemory(Memory::Configuration);
    }

    CDataSetSelection(const CDataSetSelection&) = delete;
    CDataSetSelection& operator=(const CDataSetSelection&) = delete;

    ~CDataSetSelection()
    {
        const CValueLock lock(m_parameters);
        m_parameters.SelectMemory(m_previous);
    }

private:
    IParameters& m_parameters;
    MemoryId m_previous;
};

} // namespace

CTransferService::CTransferService(const CUpDownLoadEnvironment& environment, const Wording& wording)
    : m_environment(environment), m_wording(wording)
{
}

void CTransferService::AddParameter(ParameterId id)
{
    m_list.push_back(id);
}

void CTransferService::SetInvokeId(const std::wstring& invokeId)
{
    const std::lock_guard lock(m_lock);
    m_abortedByInvokeId.try_emplace(invokeId, false);
}

bool CTransferService::Abort(const std::wstring& invokeId)
{
    const std::lock_guard lock(m_lock);
    const auto transfer = m_abortedByInvokeId.find(invokeId);
    if (transfer == m_abortedByInvokeId.end())
        return false;
    transfer->second = true;
    return true;
}

void CTransferService::Forget(const std::wstring& invokeId)
{
    Retire(invokeId);
}

IVirtualMemory& CTransferService::DataSet() const
{
    return m_environment.parameters.GetMemory(Memory::Configuration);
}

TransferOutcome CTransferService::Perform(const std::wstring& invokeId)
{
    m_carried = 0;
    SetInvokeId(invokeId);
    ReportProgress(0);
    const bool audited = m_environment.audit.StartAuditTransaction();
    if (audited)
        LogEvent(m_wording.started);

    const TransferOutcome outcome = IdentifyAndTransfer(invokeId);

    if (audited) {
        LogEvent(outcome == TransferOutcome::Finished  ? m_wording.finished
                 : outcome == TransferOutcome::Aborted ? m_wording.aborted
                                                       : m_wording.failed);
        m_environment.audit.StopAuditTransaction();
    }
    return outcome;
}

TransferOutcome CTransferService::IdentifyAndTransfer(const std::wstring& invokeId)
{
    if (!m_environment.identification.Identify()) {
        Retire(invokeId);
        ReportProgress(kComplete);
        m_environment.notification.SignalError(Translate(L"ERROR_CONNECTED_DEVICE"));
        return TransferOutcome::Failed;
    }

    const TransferOutcome outcome = TransferDataSet(invokeId);
    ReportProgress(kComplete); // whatever the outcome: only this takes the frame's progress display away
    if (outcome == TransferOutcome::Finished)
        m_environment.status.SetDataSetState(DataSetState::AllDataLoaded);
    SaveDataSet(outcome);
    return outcome;
}

TransferOutcome CTransferService::TransferDataSet(const std::wstring& invokeId)
{
    bool prepared = false;
    bool failed = true;
    TraceFailures(m_environment.status.GetTag(), [&] {
        std::this_thread::sleep_for(kPauseAfterIdentification);
        const CDataSetSelection selection(m_environment.parameters);
        PrepareTransfer();
        prepared = true;
        failed = !TransferParameters(invokeId);
    });

    const bool aborted = Retire(invokeId);
    if (!failed && !aborted)
        return TransferOutcome::Finished;
    if (prepared)
        TraceFailures(m_environment.status.GetTag(), [&] { RollBack(); });
    return failed ? TransferOutcome::Failed : TransferOutcome::Aborted;
}

// False after a failed exchange; an abort only ends the walk.
bool CTransferService::TransferParameters(const std::wstring& invokeId)
{
    if (m_list.empty())
        ReportProgress(kHalfway);
    for (std::size_t i = 0; i < m_list.size() && !IsAborted(invokeId); ++i) {
        if (!TryParameter(m_list[i]))
            return false;
        m_carried = i + 1;
        ReportProgress(static_cast<unsigned>(static_cast<double>(i) / static_cast<double>(m_list.size()) * kComplete));
    }
    return true;
}

bool CTransferService::TryParameter(ParameterId id)
{
    bool done = false;
    TraceFailures(m_environment.status.GetTag(), [&] { done = TransferParameter(id); });
    if (done)
        return true;

    // The text comes from a file, so it is never used as a printf format.
    std::wstring details = CStringUtilities::ReplaceFirst(Translate(m_wording.failureKey), L"%d", std::to_wstring(id));
    details = CStringUtilities::ReplaceFirst(details, L"%s", m_environment.common.GetNameLookup().GetName(id));
    m_environment.common.GetDeviceModelLogger().LogError(m_wording.failureMessage, details);
    return false;
}

bool CTransferService::IsAborted(const std::wstring& invokeId)
{
    const std::lock_guard lock(m_lock);
    const auto transfer = m_abortedByInvokeId.find(invokeId);
    return transfer != m_abortedByInvokeId.end() && transfer->second;
}

// Answers whether the transfer was aborted. From here on it no longer can be.
bool CTransferService::Retire(const std::wstring& invokeId)
{
    const std::lock_guard lock(m_lock);
    const auto transfer = m_abortedByInvokeId.extract(invokeId);
    return transfer && transfer.mapped();
}

void CTransferService::ReportProgress(unsigned percent)
{
    m_environment.notification.SignalProgress(Translate(m_wording.progressKey), static_cast<int>(percent),
                                              percent != kComplete);
}

// An event that cannot be written must neither stop the transfer nor leave the transaction open.
void CTransferService::LogEvent(const wchar_t* text)
{
    TraceFailures(m_environment.status.GetTag(), [&] {
        CAuditTrailEvent event;
        event.InitFunctionEvent(text);
        m_environment.audit.LogAuditEvent(event.GetXML(), false);
    });
}
