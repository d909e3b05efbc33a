// Answers the user interface's requests for layout, view data and parameter descriptions, and takes its values.
#pragma once

#include "dtm/device_model/services/ui/IUIService.h"

class IAuditService;
class ICommonServices;
class IDTMNotification;
class ILayoutBuilder;
class IOperations;
class IParameters;
class IViewBuilder;

/// Without a readable layout file the service has no builders and answers empty elements; values can still be set.
class CUIService : public IUIService {
public:
    // Completes even when the builders cannot be made. With a null notification that failure is
    // only logged.
    CUIService(IParameters& parameters, ICommonServices& common, IAuditService& audit, const std::wstring& directory,
               IDTMNotification* notification, IOperations* operations);
    // Defined in the source file, because destroying the builders needs their complete types and
    // this header only has forward declarations.
    ~CUIService() override;

    std::wstring GetViewData(MemoryId memory, const std::wstring& controlList) override;
    std::wstring GetViewData(MemoryId memory, std::int32_t viewId) override;
    std::wstring GetLayoutDescription(MemoryId memory) override;
    std::wstring GetParameterDescription(MemoryId memory, ParameterId id, ParameterDescriptionKind& kind) override;
    std::wstring GetParameterDescription(MemoryId memory, ParameterId id) override;
    std::wstring GetAnswerDescription(ParameterId id, ParameterDescriptionKind& kind) override;
    std::wstring SetEngineeringValue(MemoryId memory, ParameterId id, const std::wstring& value) override;
    void SetParameterDescriptionBuilder(std::unique_ptr<IParameterDescriptionBuilder> builder) override;

private:
    void CreateBuilders(const std::wstring& directory, IOperations* operations);
    void DeleteBuilders();
    // Answers false, after logging, when there is no view builder; the caller must then leave
    // m_viewBuilder alone.
    bool PrepareViewBuilder(MemoryId memory);
    void LogMissingBuilder(const wchar_t* operation, const wchar_t* builder);
    std::wstring StoreValue(MemoryId memory, ParameterId id, const std::wstring& value);
    std::wstring LogRefusal(const wchar_t* textKey, const std::wstring& details = {});

    // The three references are borrowed and must outlive the service. The builders keep hold of
    // the registry as well.
    IParameters& m_parameters;
    ICommonServices& m_common;
    IAuditService& m_audit;
    // Declared in this order so that the view builder, which points at the other two, is destroyed
    // first. After a failed start all three are null; later only the description builder can be
    // replaced, also by null.
    std::unique_ptr<ILayoutBuilder> m_layoutBuilder;
    std::unique_ptr<IParameterDescriptionBuilder> m_descriptionBuilder;
    std::unique_ptr<IViewBuilder> m_viewBuilder;
};
