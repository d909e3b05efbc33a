// Reads the listed parameters from the device into the data set.
#pragma once

#include "dtm/device_model/services/transfer/ITransferService.h"

class IUploadService : public virtual ITransferService {
public:
    /// Runs on the worker thread, with the data set locked. Unless it finishes, the data set keeps its values.
    virtual TransferOutcome PerformUploadFromDevice(const std::wstring& invokeId) = 0;
};
