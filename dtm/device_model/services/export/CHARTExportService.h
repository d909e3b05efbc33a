// The export service of a HART device, which also offers parameters to the frame as process channels.
#pragma once

#include "dtm/device_model/services/export/CExportServiceBase.h"

class CDTMBase;

class CHARTExportService : public CExportServiceBase {
public:
    /// The DTM owns the channels and receives the error messages; `directory` is the component's folder.
    CHARTExportService(ICommonServices& common, IParameters& parameters, IAuditService* audit, CDTMBase& dtm,
                       std::wstring directory);

    /// True when the channel was configured and registered; a channel that fails is simply absent.
    bool AddChannel(ParameterId id);
    /// The parameter document of the channel, filled in from the template beside the component.
    std::wstring BuildChannelParameters(const CPrimitiveParameter& parameter);

private:
    CDTMBase& m_dtm;
    std::wstring m_directory;
    xml::Document m_template; ///< read once; each channel overwrites the same values in it
};
