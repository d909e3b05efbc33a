// Owns the parameter memories and the services of a device model, and starts them in the order in which they need
// each other.
#pragma once

#include "dtm/device_model/IDeviceModel.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/parameters/CParameters.h"
#include "dtm/device_model/services/CCommonServices.h"

#include <memory>

class CBaseLibraryInterfaces;
class CMethodEnvironment;
class CVirtualMemory;

/// Nothing changes after the start-up, so any thread may call the getters. A derived class adds the protocol and the
/// device's catalogues.
class CDeviceModelBase : public IDeviceModel {
public:
    ~CDeviceModelBase() override;

    IParameters* GetParameters() override { return &m_parameters; }
    ICommunication* GetCommunication() override { return m_communication.get(); }
    IUIService* GetUIService() override { return m_uiService.get(); }
    IUploadService* GetUploadService() override { return m_upload.get(); }
    IDownloadService* GetDownloadService() override { return m_download.get(); }
    IDocumentation* GetDocumentationService() override { return m_documentation.get(); }
    IAuditService* GetAuditService() override { return m_audit.get(); }
    IIdentificationService* GetIdentificationService() override { return m_identification.get(); }
    IDMPersistence* GetPersistenceService() override { return m_persistence.get(); }
    IExport* GetExportService() override { return m_export.get(); }
    IOperations* GetOperations() override { return m_operations.get(); }

    CCommonServices& GetCommonServices() { return m_common; }

protected:
    CDeviceModelBase();

    /// A failure leaves what was created so far to the destructor.
    void Initialize(std::unique_ptr<CBaseLibraryInterfaces> library);

    virtual void CreateCommunication() = 0;
    virtual void CreateIdentificationService() = 0;
    /// Fills the memories, the command store and the transfer lists.
    virtual void RunInitializers() = 0;
    virtual void CreateMethodLayer() = 0;

    // Each member may use those above it for as long as it lives.
    CCommonServices m_common;
    std::unique_ptr<CBaseLibraryInterfaces> m_library;
    CBinaryBuffer m_configurationBuffer;
    CBinaryBuffer m_diagnosisBuffer;
    CParameters m_parameters;
    std::unique_ptr<CVirtualMemory> m_diagnosis;
    std::unique_ptr<CVirtualMemory> m_configuration;
    std::unique_ptr<ICommunication> m_communication;
    std::unique_ptr<IIdentificationService> m_identification;
    std::unique_ptr<IAuditService> m_audit;
    std::unique_ptr<IUploadService> m_upload;
    std::unique_ptr<IDownloadService> m_download;
    std::unique_ptr<IDocumentation> m_documentation;
    std::unique_ptr<IDMPersistence> m_persistence;
    std::unique_ptr<CMethodEnvironment> m_methodEnvironment;
    std::unique_ptr<IOperations> m_operations;
    std::unique_ptr<IUIService> m_uiService;
    std::unique_ptr<IExport> m_export;

private:
    void InitializeParameterMemories();
    void InitializeFdtServices();
    void InitializeUIService();
    void Report(const wchar_t* progress);
};
