// Tells the upload and the download service which parameters they transfer, and in which order.
#pragma once

#include "dtm/device_model/IInitializer.h"

class IDownloadService;
class IUploadService;

class CCommunicationServiceInitializer : public IInitializer {
public:
    CCommunicationServiceInitializer(IUploadService& upload, IDownloadService& download)
        : m_upload(upload), m_download(download)
    {
    }

    void Initialize() override;

private:
    IUploadService& m_upload;
    IDownloadService& m_download;
};
