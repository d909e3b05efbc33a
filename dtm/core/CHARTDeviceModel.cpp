/*
 * Supplies the HART-specific pieces of the start-up that CDeviceModelBase runs: communication,
 * identification, catalogues and methods. Initialize hands the base a library object built from
 * the DTM, and the overrides draw on it through m_library. Their order matters: RunInitializers
 * fills the communication service's assembler and selector, and CreateMethodLayer dereferences the
 * identification service, so both services must exist by then.
 */
#include "dtm/core/CHARTDeviceModel.h"

#include "common/DeviceIdentity.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/catalogues/CCommandInitializer.h"
#include "dtm/catalogues/CCommunicationServiceInitializer.h"
#include "dtm/catalogues/CLookupServiceInitializer.h"
#include "dtm/catalogues/CMethodInitializer.h"
#include "dtm/catalogues/CParameterInitializerCustom.h"
#include "dtm/device_model/CHartBaseLibraryInterfaces.h"
#include "dtm/device_model/parameters/CVirtualMemory.h"
#include "dtm/device_model/services/CHARTIdentificationService.h"
#include "dtm/device_model/services/export/CHARTExportService.h"
#include "dtm/device_model/services/methods/CHARTMethodEnvironment.h"
#include "dtm/device_model/services/methods/COperations.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/Paths.h"

CHARTDeviceModel::CHARTDeviceModel()
{
    CLookupServiceInitializer(m_common.GetNameLookup()).Initialize();
}

void CHARTDeviceModel::Initialize(CDTMBase& dtm, CHartAccessSynchron& hartAccess)
{
    // The DTM object itself fills several roles here: core, container services and status. The
    // struct is const, so the library cannot move the directory out of it and the export service
    // below can still read it.
    const CBaseLibraryInterfaces::Parts parts{.core = &dtm,
                                              .uiManager = &dtm.GetUIManager(),
                                              .directory = GetModuleDirectory(GetOwnModule()),
                                              .deviceType = &dtm.GetDeviceType(),
                                              .containerServices = &dtm,
                                              .functionManager = &dtm.GetFunctionManager(),
                                              .status = &dtm,
                                              .persistenceManager = &dtm.GetPersistenceManager()};
    CDeviceModelBase::Initialize(std::make_unique<CHartBaseLibraryInterfaces>(&hartAccess, parts));
    // Has to follow the base's start-up: m_audit.get() hands over the pointer as it stands at this
    // moment, and an audit created later would not reach the export.
    m_export = std::make_unique<CHARTExportService>(m_common, m_parameters, m_audit.get(), dtm, parts.directory);
}

CHARTCommunicationService* CHARTDeviceModel::GetHartCommunication()
{
    // The cast is unchecked and rests on CreateCommunication storing exactly this type. Null stays
    // null.
    return static_cast<CHARTCommunicationService*>(m_communication.get());
}

CHARTExportService* CHARTDeviceModel::GetHartExportService()
{
    return static_cast<CHARTExportService*>(m_export.get());
}

void CHARTDeviceModel::CreateCommunication()
{
    m_communication = std::make_unique<CHARTCommunicationService>(m_parameters, *m_library->GetDTMCore(), m_common,
                                                                  m_library->GetUIManager());
    m_communication->SetLibraryInterfaces(*m_library);
}

void CHARTDeviceModel::CreateIdentificationService()
{
    // The downcast holds because Initialize builds the library as a CHartBaseLibraryInterfaces.
    m_identification = std::make_unique<CHARTIdentificationService>(
        *static_cast<CHartBaseLibraryInterfaces&>(*m_library).GetHartAccessSynchron(),
        DeviceIdentity::kManufacturerCode, DeviceIdentity::kDeviceTypeCode);
}

void CHARTDeviceModel::RunInitializers()
{
    CParameterInitializerCustom(*m_diagnosis).Initialize();
    CParameterInitializerCustom(*m_configuration).Initialize();
    CHARTCommunicationService& communication = *GetHartCommunication();
    CCommandInitializer(communication.GetAssembler(), communication.GetSelector()).Initialize();
    CCommunicationServiceInitializer(*m_upload, *m_download).Initialize();
}

void CHARTDeviceModel::CreateMethodLayer()
{
    m_methodEnvironment =
        std::make_unique<CHARTMethodEnvironment>(*m_library->GetUIManager(), *m_library->GetDTMCore(), m_parameters,
                                                 m_communication.get(), m_common, *m_identification);
    // The operations and the method catalogue both work on the environment, so it is made first.
    m_operations = std::make_unique<COperations>(*m_methodEnvironment);
    CMethodInitializer(*m_methodEnvironment).Initialize();
}
