// Keeps the list of exported parameters and moves their values between the data set and a parameter document.
#pragma once

#include "dtm/device_model/services/export/IExport.h"

#include <string>
#include <vector>

class CPrimitiveParameter;
class IAuditService;
class ICommonServices;
class IDTMNotification;
class IParameters;
struct IXMLDOMDocument2;
struct IXMLDOMNode;

/// Addresses the data set directly and leaves the registry's selection to the worker thread, whose answers follow it.
class CExportServiceBase : public IExport {
public:
    CExportServiceBase(ICommonServices& common, IParameters& parameters, IAuditService* audit,
                       IDTMNotification& notification);

    bool AddExportedVariable(ParameterId id) override;
    void ExportVariables(CDTMParameterDocumentImpl& document) override;
    void ImportVariables(CDTMParameterDocumentImpl& document) override;

    void ExportTo(IXMLDOMDocument2* document);
    void ImportFrom(IXMLDOMDocument2* document);

protected:
    IParameters& Parameters() const { return m_parameters; }

private:
    void WriteVariables(IXMLDOMDocument2* document);
    void ImportVariable(IXMLDOMNode* variable);
    bool ReadVariable(IXMLDOMNode* variable, std::wstring& error);
    bool SetValueAudited(CPrimitiveParameter& parameter, const std::wstring& text, std::wstring& error);

    ICommonServices& m_common;
    IParameters& m_parameters;
    IAuditService* m_audit;
    IDTMNotification& m_notification;
    std::vector<ParameterId> m_exported;
};
