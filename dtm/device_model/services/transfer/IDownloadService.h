// Writes the listed parameters from the data set to the device.
#pragma once

#include "dtm/device_model/services/transfer/ITransferService.h"

class IDownloadService : public virtual ITransferService {
public:
    /// Runs on the worker thread, with the data set locked. What was written before a failure stays in the device.
    virtual TransferOutcome PerformDownloadToDevice(const std::wstring& invokeId) = 0;
};
