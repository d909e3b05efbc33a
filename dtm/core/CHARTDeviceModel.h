// The device model of the Tarno 610: it talks HART and is filled from the positioner's catalogues.
#pragma once

#include "dtm/core/CDeviceModelBase.h"

class CDTMBase;
class CHartAccessSynchron;
class CHARTCommunicationService;
class CHARTExportService;

class CHARTDeviceModel final : public CDeviceModelBase {
public:
    /// Parameter names resolve from here on; everything else waits for Initialize.
    CHARTDeviceModel();

    /// Runs the whole start-up, once. Both arguments must outlive the model.
    void Initialize(CDTMBase& dtm, CHartAccessSynchron& hartAccess);

    /// Null until the model has started.
    CHARTCommunicationService* GetHartCommunication();
    CHARTExportService* GetHartExportService();

private:
    void CreateCommunication() override;
    void CreateIdentificationService() override;
    void CreateMethodLayer() override;
    void RunInitializers() override;
};
