#include "dtm/device_model/services/transfer/CUploadService.h"

#include "dtm/base/CPersistenceManager.h"
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"

CUploadService::CUploadService(const CUpDownLoadEnvironment& environment)
    : CTransferService(environment, {.progressKey = L"UPLOAD_SERVICE_PROGRESS",
                                     .failureMessage = L"Error during upload",
                                     .failureKey = L"UPLOAD_SERVICE_ERROR_READING_PARAM",
                                     .started = L"Upload started.",
                                     .finished = L"Upload finished.",
                                     .failed = L"Error during Upload. Before image was applied.",
                                     .aborted = L"Upload aborted. Before image was applied."})
{
}

bool CUploadService::CheckUnappliedData()
{
    IParameterBufferAdministration& buffers = DataSet().GetBufferAdministration();
    if (buffers.IsModified())
        buffers.RefreshBeforeImage();
    return true;
}

bool CUploadService::TransferParameter(ParameterId id)
{
    return Environment().communication.Read(id);
}

void CUploadService::SaveDataSet(TransferOutcome outcome)
{
    // The values that the upload read are now committed, or were put back.
    DataSet().GetBufferAdministration().ReleaseValuesToPutBack();
    if (outcome == TransferOutcome::Aborted)
        return;
    Environment().persistence.SetDirty();
    Environment().persistence.PostSaveRequest();
}

void CUploadService::SaveValues()
{
    IVirtualMemory& dataSet = DataSet();
    const CValueLock lock(dataSet);
    m_savedValues = dataSet.GetBuffer(EBuffer::Live);
    dataSet.GetBufferAdministration().HoldValuesToPutBack(m_savedValues);
}

void CUploadService::RestoreValues()
{
    IVirtualMemory& dataSet = DataSet();
    const CValueLock lock(dataSet);
    dataSet.GetBufferAdministration().SetLiveValues(m_savedValues);
    dataSet.GetBufferAdministration().ReleaseValuesToPutBack();
    dataSet.RunAllUpdaters();
}
