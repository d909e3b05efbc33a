// The one routine behind upload and download: identify the device, walk the list, report progress, keep the audit
// trail.
#pragma once

#include "dtm/device_model/services/transfer/CUpDownLoadEnvironment.h"
#include "dtm/device_model/services/transfer/ITransferService.h"

#include <map>
#include <mutex>
#include <vector>

class IVirtualMemory;

class CTransferService : public virtual ITransferService {
public:
    void AddParameter(ParameterId id) override;
    const std::vector<ParameterId>& GetParameters() const override { return m_list; }
    void SetInvokeId(const std::wstring& invokeId) override;
    bool Abort(const std::wstring& invokeId) override;
    void Forget(const std::wstring& invokeId) override;
    std::size_t Carried() const override { return m_carried; }

protected:
    struct Wording {
        const wchar_t* progressKey;
        const wchar_t* failureMessage; ///< of the log entry
        const wchar_t* failureKey;     ///< its details; may hold places for the parameter's name and identifier
        // The events of the audit trail.
        const wchar_t* started;
        const wchar_t* finished;
        const wchar_t* failed;
        const wchar_t* aborted;
    };

    CTransferService(const CUpDownLoadEnvironment& environment, const Wording& wording);

    const CUpDownLoadEnvironment& Environment() const { return m_environment; }
    IVirtualMemory& DataSet() const;
    TransferOutcome Perform(const std::wstring& invokeId);

private:
    /// Runs right before the first exchange, with the data set selected.
    virtual void PrepareTransfer() {}
    /// False, or an exception, when the device did not carry the exchange out.
    virtual bool TransferParameter(ParameterId id) = 0;
    /// Runs after a transfer that was prepared but did not finish.
    virtual void RollBack() {}
    /// Runs last, for every transfer that got past the identification.
    virtual void SaveDataSet(TransferOutcome outcome) = 0;

    TransferOutcome IdentifyAndTransfer(const std::wstring& invokeId);
    TransferOutcome TransferDataSet(const std::wstring& invokeId);
    bool TransferParameters(const std::wstring& invokeId);
    bool TryParameter(ParameterId id);
    bool IsAborted(const std::wstring& invokeId);
    bool Retire(const std::wstring& invokeId);
    void ReportProgress(unsigned percent);
    void LogEvent(const wchar_t* text);

    CUpDownLoadEnvironment m_environment;
    Wording m_wording;
    std::vector<ParameterId> m_list;
    std::size_t m_carried = 0;

    std::mutex m_lock;
    std::map<std::wstring, bool> m_abortedByInvokeId;
};
