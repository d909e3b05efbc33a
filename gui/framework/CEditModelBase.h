// What every edit model needs to know, with answers that do nothing.
#pragma once

#include "gui/framework/IUIEditModel.h"
#include "gui/framework/PrivateInterfaces.h"
#include "idl/Interfaces.h"

class CEditModelBase : public IUIEditModel {
public:
    void Attach(IUIController& controller, ITextResource& texts, IUnknown* dtm, const std::wstring& invokeId) override;
    void SetFunctionCall(const std::wstring& document) override { m_functionCall = document; }
    void SetUserLevel(const std::wstring& level) override { m_userLevel = level; }
    void Initialise() override {}
    void Release() override;
    bool HandleEvent(CUIEventBase&) override { return false; }
    void ShowHelp(ViewId, DWORD) override {}
    void Update(NotificationId, const std::wstring&) override {}

protected:
    IUIController* m_controller = nullptr;
    ITextResource* m_texts = nullptr;
    com::Ptr<IPrivateActiveXCommunication> m_privateCommunication;
    com::Ptr<IDTMBaseServices> m_services;
    std::wstring m_invokeId;
    std::wstring m_functionCall;
    std::wstring m_userLevel;
};
