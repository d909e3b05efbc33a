// Uploads into the data set's committed values, and puts the previous ones back when the upload does not finish. The
// edits that wait for their commit stay waiting either way, also one equal to what the upload read: only a commit or a
// new edit session ends them. What it has read is not committed until it ends, so a value typed meanwhile is an edit
// unless it equals what would be put back too.
#pragma once

#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/services/transfer/CTransferService.h"
#include "dtm/device_model/services/transfer/IUploadService.h"

class CUploadService : public IUploadService, public CTransferService {
public:
    explicit CUploadService(const CUpDownLoadEnvironment& environment);

    TransferOutcome PerformUploadFromDevice(const std::wstring& invokeId) override { return Perform(invokeId); }
    /// Asks nothing, and drops the edits that wait.
    bool CheckUnappliedData() override;

private:
    void PrepareTransfer() override { SaveValues(); }
    bool TransferParameter(ParameterId id) override;
    void RollBack() override { RestoreValues(); }
    void SaveDataSet(TransferOutcome outcome) override;

    void SaveValues();
    void RestoreValues();

    CBinaryBuffer m_savedValues;
};
