#include "gui/shell/CMethodProxy.h"

#include "gui/framework/IUIController.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/areas/IActionArea.h"
#include "gui/framework/events/CComboBoxSetEvent.h"
#include "gui/framework/events/CCommandEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "platform/com/Bstr.h"

void CMethodProxy::Init(IUIController& controller, com::Ptr<IDTMParameterAccess> access)
{
    m_controller = &controller;
    m_access = std::move(access);
    m_open = false;
}

void CMethodProxy::Open()
{
    if (std::exchange(m_open, true))
        return;
    m_savedView = m_controller->GetCurrentViewId();
    m_savedPaneHidden = m_controller->IsNavigationPaneHidden();
}

void CMethodProxy::Close()
{
    m_open = false;
    VARIANT_BOOL ignored = VARIANT_FALSE;
    com::Check(m_access->CancelMethod(com::Bstr(L""), &ignored));
}

void CMethodProxy::OnCommand(NotificationId id, const std::wstring& text)
{
    // A method may have been started by the frame or by another control of the DTM: its first page opens it here.
    if (id == Notification::MethodPage) {
        Open();
        ShowMethodPage(text);
    } else if (m_open && id == Notification::MethodEnded) {
        m_open = false;
        m_controller->ActivateView(m_savedView);
        m_controller->HideNavigationPane(m_savedPaneHidden);
        m_controller->GetActionArea()->EnableAll(true);
    }
}

bool CMethodProxy::ShowMethodPage(const std::wstring& text)
{
    m_page = LoadXmlDocument(text);
    if (!m_open || !m_page)
        return false;
    SetXmlNodeValue(m_page, L"//@viewId", std::to_wstring(static_cast<int>(ViewId::MethodPage)));
    const std::wstring page = m_page.Xml();
    // A view that exists is never registered again: without this, the method's next page would show its first.
    m_controller->RemoveView(ViewId::MethodPage);
    m_controller->LoadLayout(page);
    m_controller->SetViewData(ViewId::MethodPage, page);
    m_controller->ActivateView(ViewId::MethodPage);
    return true;
}

bool CMethodProxy::ReadAnswer(CUIEventBase& event)
{
    try {
        return m_controller && m_controller->GetCurrentViewId() == ViewId::MethodPage && TakeAnswer(event);
    } catch (const std::exception&) {
        return false;
    }
}

bool CMethodProxy::TakeAnswer(CUIEventBase& event)
{
    // Without a page there is nothing to record an answer in, and nothing may go to the method.
    if (!m_page)
        return false;
    if (const auto* selection = event.As<CComboBoxSetEvent>(); selection && !selection->GetSelectedChoice().empty) {
        SetValueByTag(selection->GetTag(), selection->GetSelectedChoice().tag);
    } else if (const auto* entry = event.As<CTextDataSetEvent>()) {
        if (entry->IsValid())
            SetValueByTag(entry->GetTag(), entry->GetValue());
    } else if (const auto* bits = event.As<CBitEnumSetEvent>()) {
        SetValueByTag(bits->GetTag(), std::to_wstring(bits->GetValue()));
    } else if (const auto* button = event.As<CCommandEvent>()) {
        SetXmlNodeValue(m_page, L"//@clicked", button->GetTag());
        VARIANT_BOOL ignored = VARIANT_FALSE;
        com::Check(m_access->SetMethodResponse(com::Bstr(m_page.Xml()), &ignored));
    } else {
        return false;
    }
    return true;
}

void CMethodProxy::SetValueByTag(const std::wstring& tag, const std::wstring& value) const
{
    if (const xml::Node answer = FindElementByTag(m_page, L"Value", tag))
        SetXmlNodeValue(answer, L"./@value", value);
}
