// Uploads into the data set, and puts the previous values back when the upload does not finish.
#pragma once

#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/services/transfer/CTransferService.h"
#include "dtm/device_model/services/transfer/IUploadService.h"

class CUploadService : public IUploadService, public CTransferService {
public:
    explicit CUploadService(const CUpDownLoadEnvironment& environment);

    TransferOutcome PerformUploadFromDevice(const std::wstring& invokeId) override { return Perform(invokeId); }
    /// Asks nothing: the upload is about to overwrite the values anyway.
    bool CheckUnappliedData() override;

private:
    void PrepareTransfer() override { SaveBeforeImage(); }
    bool TransferParameter(ParameterId id) override;
    void RollBack() override { ApplyBeforeImage(); }
    void SaveDataSet(TransferOutcome outcome) override;

    void SaveBeforeImage();
    void ApplyBeforeImage();

    CBinaryBuffer m_savedBeforeImage;
};
