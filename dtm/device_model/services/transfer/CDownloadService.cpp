#include "dtm/device_model/services/transfer/CDownloadService.h"

#include "dtm/base/CPersistenceManager.h"
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/runtime/CUserDialog.h"

namespace {

constexpr wchar_t kTitleKey[] = L"DOWNLOAD_SERVICE_PROGRESS";

} // namespace

CDownloadService::CDownloadService(const CUpDownLoadEnvironment& environment)
    : CTransferService(environment, {.progressKey = kTitleKey,
                                     .failureMessage = L"Error during download",
                                     .failureKey = L"DOWNLOAD_SERVICE_ERROR_WRITING_PARAM",
                                     .started = L"Download started.",
                                     .finished = L"Download finished.",
                                     .failed = L"Download finished with error.",
                                     .aborted = L"Download aborted."})
{
}

bool CDownloadService::CheckUnappliedData()
{
    IParameterBufferAdministration& buffers = DataSet().GetBufferAdministration();
    if (!buffers.IsModified())
        return true;

    const MessageResult answer =
        CUserDialog(Environment().container)
            .ShowDialog(MessageType::Question, Translate(kTitleKey), Translate(L"DOWNLOAD_SERVICE_UNAPPLIED_DATA"),
                        MessageButtons::OkCancel, MessageButton::Cancel);
    if (answer != MessageResult::Ok)
        return false;
    buffers.RefreshBeforeImage();
    DataSet().RunAllUpdaters();
    return true;
}

bool CDownloadService::TransferParameter(ParameterId id)
{
    return Environment().communication.Write(id);
}

void CDownloadService::SaveDataSet(TransferOutcome)
{
    Environment().persistence.PostSaveRequest();
}
