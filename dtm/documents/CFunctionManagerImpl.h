// Keeps the DTM's functions and the document that offers them to the frame, and carries out the frame's calls of them.
#pragma once

#include "common/xml/Document.h"
#include "dtm/documents/IFunction.h"

#include <map>
#include <memory>

class IDTMBaseCallback;
class IDTMNotification;

// Used on the frame's thread only.
class CFunctionManagerImpl {
public:
    void Initialize(IDTMNotification& sink, IDTMBaseCallback& callback);
    // Raises ErrorCode::InvalidKey for an identifier that is taken.
    void RegisterFunction(std::unique_ptr<IFunction> function);
    // Drops the functions and the document.
    void ClearFunctions();

    // The template is translated into the current language. A failed load keeps the old document.
    void LoadTemplate(const std::wstring& text);
    void LoadTemplateFromFile(const std::wstring& path);
    // Null until a template is loaded.
    xml::Document GetDocument() const { return m_document; }

    // The functions document, brought up to date for the phase that the frame's document names.
    std::wstring GetXML(const std::wstring& operationPhaseDocument);
    static OperationPhase GetOperationPhase(const std::wstring& operationPhaseDocument);
    void UpdateStatus(OperationPhase phase);

    // Raises ErrorCode::FunctionNotFound unless the document shows the function enabled or, for documentation,
    // printable.
    void CheckFunctionAvailable(int functionId, bool forDocumentation) const;
    // 0 for a call that names none.
    static int GetFunctionId(const std::wstring& functionCall);
    void ExecuteFunction(const std::wstring& invokeId, const std::wstring& functionCall);

    std::wstring FindActiveXProgId(const std::wstring& functionCall) const;
    // Without braces.
    std::wstring FindActiveXClassId(const std::wstring& functionCall) const;

    std::wstring GetFunctionCall(int functionId, bool check, OperationPhase phase = OperationPhase::NotSupported,
                                 ApplicationId application = ApplicationId::None) const;
    std::wstring GetPrintFunctionCall(int functionId, bool check, OperationPhase phase = OperationPhase::NotSupported,
                                      ApplicationId application = ApplicationId::None) const;

private:
    IFunction* FindFunction(int functionId) const;
    bool IsAvailable(int functionId, bool forDocumentation) const;
    void InvokeThroughCallback(int functionId, const std::wstring& invokeId);
    void Translate();

    std::map<int, std::unique_ptr<IFunction>> m_functions;
    xml::Document m_document;
    IDTMNotification* m_sink = nullptr;
    IDTMBaseCallback* m_callback = nullptr;
};
