// The window of an FDT user interface, and its life with a DTM from Init to PrepareToRelease.
#pragma once

#include "gui/framework/CTextProvider.h"
#include "gui/framework/CUIController.h"

/// Init and the creation of the window may come in either order; the user interface starts once both have.
/// The three COM methods always answer S_OK, and no exception leaves them.
class CFdtActiveXImpl : public win::CDialog {
public:
    /// The control is the COM object of which this is a part. It is kept alive for as long as the window exists.
    CFdtActiveXImpl(IUnknown& control, std::wstring progId, IUIEditModel& editModel)
        : m_control(control), m_progId(std::move(progId)), m_editModel(editModel)
    {
    }

    HRESULT Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result);
    HRESULT PrepareToRelease(VARIANT_BOOL* result);
    HRESULT OnNotification(NotificationId id, const VARIANT& data);

protected:
    void OnInitDialog() override;
    void OnWindowDestroyed() override;
    win::Result OnMessage(const win::Message& message) override;

private:
    bool Register();
    void Unregister(const com::Ptr<IUnknown>& dtm);
    void StartUI();
    void ReadDtmInfo();
    void ReleaseDtm();
    void OnDestroy();
    win::Result OnControlMessage(const win::Message& message);

    IUnknown& m_control;
    std::wstring m_progId;
    IUIEditModel& m_editModel;
    CTextProvider m_texts;
    CUIController m_controller{m_texts};

    com::Ptr<IUnknown> m_windowsReference;
    com::Ptr<IUnknown> m_dtm;
    std::wstring m_invokeId;
    std::wstring m_functionCall;
    bool m_started = false; ///< in the present window
    bool m_hooked = false;
    bool m_released = false;
};
