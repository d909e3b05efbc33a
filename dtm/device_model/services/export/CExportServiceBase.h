// Keeps the list of exported parameters and moves their values between the data set and a parameter document.
#pragma once

#include "common/xml/Document.h"
#include "dtm/device_model/services/export/IExport.h"

#include <string>
#include <vector>

class CPrimitiveParameter;
class IAuditService;
class ICommonServices;
class IDTMNotification;
class IParameters;
class IVirtualMemory;

/// Addresses the data set directly and leaves the registry's selection to the worker thread, whose answers follow it.
class CExportServiceBase : public IExport {
public:
    /// The audit service may be null.
    CExportServiceBase(ICommonServices& common, IParameters& parameters, IAuditService* audit,
                       IDTMNotification& notification);

    bool AddExportedVariable(ParameterId id) override;
    void ExportVariables(CDTMParameterDocumentImpl& document) override;
    void ImportVariables(CDTMParameterDocumentImpl& document) override;

protected:
    IVirtualMemory& DataSet() const;

private:
    void WriteVariables(const xml::Document& document);
    /// Empty when the variable was taken or skipped; otherwise what to tell the frame.
    std::optional<std::wstring> ImportVariable(const xml::Node& variable);
    std::optional<std::wstring> ReadVariable(const xml::Node& variable);
    bool SetValueAudited(CPrimitiveParameter& parameter, const std::wstring& text, std::wstring& reason);

    ICommonServices& m_common;
    IParameters& m_parameters;
    IAuditService* m_audit;
    IDTMNotification& m_notification;
    std::vector<ParameterId> m_exported;
};
