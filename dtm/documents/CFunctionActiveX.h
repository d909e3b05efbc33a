// A function that opens a user interface, and is disabled while that is open.
#pragma once

#include "dtm/documents/CFunctionBase.h"
#include "dtm/documents/IFunctionActiveXInfo.h"
#include "dtm/documents/IFunctionCommand.h"

class CUIManager;

class CFunctionActiveX : public CFunctionBase, public IFunctionActiveXInfo, public IFunctionCommand {
public:
    CFunctionActiveX(int id, std::wstring progId, CUIManager& uiManager);

    bool IsEnabled(OperationPhase phase) const override;
    std::wstring GetProgId() const override { return m_progId; }
    void Execute(const std::wstring& invokeId, IDTMNotification& sink) override;

private:
    std::wstring m_progId;
    CUIManager& m_uiManager;
};
