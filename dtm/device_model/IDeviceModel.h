// The DTM's inner model of the positioner: its parameter memories and the services that work on them.
#pragma once

class IAuditService;
class ICommunication;
class IDMPersistence;
class IDocumentation;
class IDownloadService;
class IExport;
class IIdentificationService;
class IOperations;
class IParameters;
class IUIService;
class IUploadService;

/// The model owns what its getters return. Until it is started, all of them but GetParameters answer null.
class IDeviceModel {
public:
    virtual ~IDeviceModel() = default;

    virtual IParameters* GetParameters() = 0;
    virtual ICommunication* GetCommunication() = 0;
    virtual IUIService* GetUIService() = 0;
    virtual IUploadService* GetUploadService() = 0;
    virtual IDownloadService* GetDownloadService() = 0;
    virtual IDocumentation* GetDocumentationService() = 0;
    virtual IAuditService* GetAuditService() = 0;
    virtual IIdentificationService* GetIdentificationService() = 0;
    virtual IDMPersistence* GetPersistenceService() = 0;
    virtual IExport* GetExportService() = 0;
    virtual IOperations* GetOperations() = 0;
};
