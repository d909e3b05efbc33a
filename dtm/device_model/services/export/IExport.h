// Publishes parameters as FDT variables in the parameter document, and takes them back from it.
#pragma once

#include "common/ParameterId.h"

class CDTMParameterDocumentImpl;

/// Both directions work on the data set. Neither throws: failures are logged or sent to the frame.
class IExport {
public:
    virtual ~IExport() = default;

    /// False when the parameter is on the list already.
    virtual bool AddExportedVariable(ParameterId id) = 0;
    virtual void ExportVariables(CDTMParameterDocumentImpl& document) = 0;
    virtual void ImportVariables(CDTMParameterDocumentImpl& document) = 0;
};
