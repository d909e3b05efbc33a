#include "gui/framework/CFdtActiveXImpl.h"

#include "common/ControlMessages.h"
#include "gui/framework/IUIEditModel.h"
#include "gui/framework/PageMessageHook.h"
#include "gui/framework/XmlUtilities.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/window/CHandlerScope.h"
#include "platform/window/Guard.h"

namespace {

constexpr wchar_t kFunctionCallSchema[] = L"x-schema:DTMFunctionCallSchema.xml";
constexpr UINT kStartMessage = WM_APP;

void Answer(VARIANT_BOOL* result, bool value)
{
    if (result)
        *result = com::ToVariantBool(value);
}

} // namespace

HRESULT CFdtActiveXImpl::Init(BSTR invokeId, BSTR functionCall, IUnknown* dtm, VARIANT_BOOL* result)
{
    Answer(result, false);
    if (!dtm || m_dtm || m_released)
        return S_OK;

    const com::Ptr<IUnknown> keepAlive(&m_control);
    const bool completed = win::Guard(m_hwnd, [&] {
        if (com::ToString(functionCall).find(kFunctionCallSchema) == std::wstring::npos)
            return;
        m_invokeId = com::ToString(invokeId);
        m_functionCall = com::ToString(functionCall);
        m_dtm = dtm;
        const bool registered = Register();
        StartUI();
        Answer(result, registered);
    });
    // A frame does not release a control that has refused, so nothing of it may stay with the DTM.
    if (!completed)
        ReleaseDtm();
    return S_OK;
}

bool CFdtActiveXImpl::Register()
{
    const auto callback = com::Query<IDtmActiveXControl>(&m_control);
    const auto registerAt = [&](const auto& registry) {
        VARIANT_BOOL locked = VARIANT_FALSE;
        registry->RegisterActiveXControl(com::Bstr(m_progId), com::Bstr(m_invokeId), callback.Get(), VARIANT_TRUE,
                                         &locked);
        m_controller.SetDataSetLocked(locked == VARIANT_TRUE);
        return true;
    };
    if (const auto registration = m_dtm.As<IPrivateRegistration>()) {
        m_texts.SetActiveXCommunication(registration.As<IPrivateActiveXCommunication>());
        return registerAt(registration);
    }
    const auto services = m_dtm.As<IDTMBaseServices>();
    m_texts.SetBaseServices(services);
    return services && registerAt(services);
}

void CFdtActiveXImpl::Unregister(const com::Ptr<IUnknown>& dtm)
{
    const VARIANT_BOOL unlock = com::ToVariantBool(m_controller.IsDataSetLocked());
    VARIANT_BOOL ignored = VARIANT_FALSE;
    if (const auto registration = dtm.As<IPrivateRegistration>())
        registration->UnregisterActiveXControl(com::Bstr(m_invokeId), unlock, &ignored);
    else if (const auto services = dtm.As<IDTMBaseServices>())
        services->UnregisterActiveXControl(com::Bstr(m_invokeId), unlock, &ignored);
}

void CFdtActiveXImpl::StartUI()
{
    if (!m_dtm || !m_hwnd || std::exchange(m_started, true))
        return;
    m_hooked = InstallMessageHook();
    m_editModel.Attach(m_controller, m_texts, m_dtm.Get(), m_invokeId);
    m_editModel.SetFunctionCall(m_functionCall);
    win::Guard(m_hwnd, [&] { ReadDtmInfo(); });
    m_editModel.Initialise();
    if (!m_dtm)
        return; // released under a dialog of the start
    m_controller.SetEditModel(&m_editModel);

    CNavigationArea& navigation = *m_controller.GetNavigationArea();
    navigation.SelectItem(navigation.FirstItem());
    navigation.Focus();
}

void CFdtActiveXImpl::ReadDtmInfo()
{
    com::Bstr text;
    if (const auto communication = m_dtm.As<IPrivateActiveXCommunication>())
        communication->GetDTMInfo(text.Out());
    else if (const auto services = m_dtm.As<IDTMBaseServices>())
        services->GetDTMInfo(text.Out());

    const xml::Document info = LoadXmlDocument(text.Str());
    m_controller.GetIdentificationArea()->SetFirstLine(m_texts.Translate(GetXmlNodeValue(info, L"//@name")));
    m_controller.GetStatusArea()->SetConnectionStateText(GetXmlNodeValue(info, L"//@state"));
    m_controller.GetStatusArea()->SetDataSetStateText(GetXmlNodeValue(info, L"//@dataSetState"));
    m_controller.SetUserLevel(GetXmlNodeValue(info, L"//@userLevel"));
    m_editModel.SetUserLevel(m_controller.GetUserLevel());
    m_controller.SetPrivateDialogEnabled(GetXmlNodeValue(info, L"//@isPrivateDialogEnabled") == L"1");
}

HRESULT CFdtActiveXImpl::PrepareToRelease(VARIANT_BOOL* result)
{
    Answer(result, true);
    const com::Ptr<IUnknown> keepAlive(&m_control);
    ReleaseDtm();
    return S_OK;
}

void CFdtActiveXImpl::ReleaseDtm()
{
    const com::Ptr<IUnknown> dtm = std::move(m_dtm);
    if (!dtm)
        return;
    m_released = true;
    m_controller.SetEditModel(nullptr);
    // The page goes first: its deactivation ends whatever it has started in the device.
    win::Guard(m_hwnd, [&] { m_controller.RemoveAllViews(); });
    win::Guard(m_hwnd, [&] { m_editModel.Release(); });
    win::Guard(m_hwnd, [&] { Unregister(dtm); });
}

HRESULT CFdtActiveXImpl::OnNotification(NotificationId id, const VARIANT& data)
{
    const com::Ptr<IUnknown> keepAlive(&m_control);
    win::Guard(m_hwnd, [&] { m_controller.OnNotification(id, com::Variant(data).Str()); });
    return S_OK;
}

void CFdtActiveXImpl::OnInitDialog()
{
    m_windowsReference = &m_control;
    LoadResourceIcons();
    m_controller.CreateAreaWindows(m_hwnd);
    // When Init came first, the first page waits until the container has placed and shown the window.
    Post(kStartMessage);
}

void CFdtActiveXImpl::OnDestroy()
{
    m_controller.ReleaseAreaWindows();
    ReleaseResourceIcons();
    if (std::exchange(m_hooked, false))
        RemoveMessageHook();
    m_started = false;
    // A page's handler that is waiting under a dialog will still return into the control's parts.
    win::CHandlerScope::RunAfterHandlers(m_hwnd, [keepAlive = m_windowsReference] {});
}

void CFdtActiveXImpl::OnWindowDestroyed()
{
    m_windowsReference.Reset(); // may be the end of this object
}

win::Result CFdtActiveXImpl::OnControlMessage(const win::Message& message)
{
    StartUI();
    if (message.id == ControlMessage::ShowView())
        m_controller.ActivateView(static_cast<ViewId>(message.wParam));
    return static_cast<LRESULT>(m_controller.GetCurrentViewId());
}

win::Result CFdtActiveXImpl::OnMessage(const win::Message& message)
{
    if (message.id == ControlMessage::ShowView() || message.id == ControlMessage::GetCurrentView())
        return OnControlMessage(message);

    switch (message.id) {
    case kStartMessage: StartUI(); return 0;
    case WM_SIZE: m_controller.ArrangeAreas(); return 0;
    case WM_ERASEBKGND: return TRUE; // the areas cover the window
    case WM_SETFOCUS: m_controller.GetNavigationArea()->Focus(); return 0;
    case WM_DESTROY: OnDestroy(); break;
    case WM_NOTIFY:
        if (message.Record<NMHDR>().code == TTN_GETDISPINFOW &&
            m_controller.GetToolbarArea()->GetToolTipText(static_cast<int>(message.Record<NMHDR>().idFrom),
                                                          message.Record<NMTTDISPINFOW>()))
            return 0;
        break;
    }
    return CDialog::OnMessage(message);
}
