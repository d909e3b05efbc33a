// Downloads the data set to the device.
#pragma once

#include "dtm/device_model/services/transfer/CTransferService.h"
#include "dtm/device_model/services/transfer/IDownloadService.h"

class CDownloadService : public IDownloadService, public CTransferService {
public:
    explicit CDownloadService(const CUpDownLoadEnvironment& environment);

    TransferOutcome PerformDownloadToDevice(const std::wstring& invokeId) override { return Perform(invokeId); }
    /// Asks the user through the frame, and waits for the answer.
    bool CheckUnappliedData() override;

private:
    bool TransferParameter(ParameterId id) override;
    void SaveDataSet(TransferOutcome outcome) override;
};
