/*
 * Starts a device model in one fixed sequence and logs each stage. Initialize alternates between
 * steps done here and pure virtual hooks, through which a derived class supplies the
 * communication, the identification and the method layer. Later steps take references or raw
 * pointers to what earlier ones stored in the members, so the order of the calls is part of the
 * contract.
 */
#include "dtm/core/CDeviceModelBase.h"

#include "dtm/base/CDTMBase.h"
#include "dtm/device_model/CBaseLibraryInterfaces.h"
#include "dtm/device_model/IIdentificationService.h"
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/parameters/CVirtualMemory.h"
#include "dtm/device_model/services/CAuditService.h"
#include "dtm/device_model/services/documentation/CDocumentationService.h"
#include "dtm/device_model/services/export/IExport.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"
#include "dtm/device_model/services/methods/IOperations.h"
#include "dtm/device_model/services/persistence/CPersistenceService.h"
#include "dtm/device_model/services/transfer/CDownloadService.h"
#include "dtm/device_model/services/transfer/CUploadService.h"
#include "dtm/device_model/services/ui/CUIService.h"
#include "dtm/documents/CUIManager.h"

CDeviceModelBase::CDeviceModelBase() = default;

// The derived part is already gone here, but the members still exist. They go afterwards in
// reverse order of declaration, the user interface service before the operations it points to, and
// m_common last.
CDeviceModelBase::~CDeviceModelBase()
{
    Report(L"Shutting down Device Model ...");
}

// Calls pure virtual methods, so it must run once the derived object's own constructor is active,
// not from the constructor of this class.
void CDeviceModelBase::Initialize(std::unique_ptr<CBaseLibraryInterfaces> library)
{
    m_library = std::move(library);
    Report(L"Initializing Device Model!");

    InitializeParameterMemories();
    CreateCommunication();
    Report(L"Communication is up and running!");
    CreateIdentificationService();
    Report(L"Identification Service is up and running!");
    InitializeFdtServices();
    // Has to come before the before image is taken below, so that the image starts from the filled
    // configuration memory.
    RunInitializers();
    CreateMethodLayer();
    Report(L"Method Layer is up and ready!");
    InitializeUIService();

    // Offline edits collect in the before image until the user applies them.
    m_configuration->CreateBeforeImage();
    Report(L"Device Model is up and running!");
}

void CDeviceModelBase::InitializeParameterMemories()
{
    // m_parameters is given a reference, not ownership. The caller must therefore keep the
    // returned pointer in a member; moving it there leaves the memory object at the same address.
    const auto create = [&](CBinaryBuffer& buffer, const wchar_t* name, MemoryId set) {
        auto memory = std::make_unique<CVirtualMemory>(buffer, m_common, name, set == Memory::Diagnosis);
        memory->SetUIManager(m_library->GetUIManager());
        m_parameters.AddMemory(*memory, set);
        return memory;
    };
    m_diagnosis = create(m_diagnosisBuffer, L"DiagnosisParameters", Memory::Diagnosis);
    Report(L"Diagnosis Parameters are up and running!");
    m_configuration = create(m_configurationBuffer, L"ConfigurationParameters", Memory::Configuration);
    Report(L"Configuration Parameters are up and running!");
    m_parameters.SelectMemory(Memory::Diagnosis);
}

void CDeviceModelBase::InitializeFdtServices()
{
    CDTMBase& dtm = *m_library->GetDTMCore();
    m_audit = std::make_unique<CAuditService>(m_common, dtm);
    m_audit->StartService();

    // Dereferences m_communication and m_identification, so both hooks must have set them by now.
    // The audit service is created above for the same reason.
    const CUpDownLoadEnvironment environment{.communication = *m_communication,
                                             .parameters = m_parameters,
                                             .common = m_common,
                                             .notification = dtm,
                                             .identification = *m_identification,
                                             .status = *m_library->GetDTMStatus(),
                                             .persistence = *m_library->GetPersistenceManager(),
                                             .audit = *m_audit,
                                             .container = *m_library->GetContainerServices()};
    m_upload = std::make_unique<CUploadService>(environment);
    m_download = std::make_unique<CDownloadService>(environment);

    m_documentation = std::make_unique<CDocumentationService>(m_common, m_parameters, dtm, m_library->GetDeviceType(),
                                                              m_library->GetFunctionManager());
    m_persistence = std::make_unique<CPersistenceService>(m_common, m_parameters, dtm);
    Report(L"FDT Services are up and running!");
}

void CDeviceModelBase::InitializeUIService()
{
    // Passes the pointer that m_operations holds at this moment: run before CreateMethodLayer,
    // this would hand over null, and a later assignment would not reach the service.
    m_uiService = std::make_unique<CUIService>(m_parameters, m_common, *m_audit, m_library->GetDTMDirectory(),
                                               m_library->GetDTMCore(), m_operations.get());
    Report(L"UI Service is up and running!");
}

void CDeviceModelBase::Report(const wchar_t* progress)
{
    m_common.GetDeviceModelLogger().LogInfo(progress);
}
