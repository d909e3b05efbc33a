#include "gui/framework/CApplicationViewBase.h"

#include "gui/framework/IUIController.h"
#include "gui/framework/PageMessageHook.h"
#include "gui/framework/SystemUtilities.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/areas/INavigationArea.h"
#include "gui/framework/areas/IStatusArea.h"

#include <algorithm>

namespace {

/// Balloon tips came with the common controls of this browser version.
bool SystemHasBalloonTips()
{
    constexpr unsigned kFirstVersion = 5;
    return TextToULong(ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Internet Explorer", L"Version")) >=
           kFirstVersion;
}

} // namespace

CApplicationViewBase::~CApplicationViewBase()
{
    if (m_relayed)
        UnregisterDialogWindow(m_relayed);
    // The tooltip may serve the next page, which must not keep what this one's windows said.
    if (m_tooltip)
        m_tooltip->RemoveTipsWithin(m_hwnd);
}

void CApplicationViewBase::Create(HWND parent, const RECT* bounds)
{
    CreateFromTemplate(m_templateId, parent, bounds);
    Show(false);
}

void CApplicationViewBase::OnWindowCreated()
{
    CScrollDialog::OnWindowCreated();
    m_tooltip = win::CTooltip::SharedBy(m_hwnd, &SystemHasBalloonTips);
}

void CApplicationViewBase::OnActivate()
{
    if (!std::exchange(m_active, true) && RegisterDialogWindow(m_hwnd, *m_tooltip))
        m_relayed = m_hwnd;
}

void CApplicationViewBase::OnDeactivate()
{
    if (!std::exchange(m_active, false))
        return;
    UnregisterDialogWindow(std::exchange(m_relayed, nullptr));
    m_tooltip->Send(TTM_POP);
    if (m_controller)
        m_controller->GetStatusArea()->SetStatusText(L"");
}

IFdtControl& CApplicationViewBase::KeepControl(std::unique_ptr<IFdtControl> control)
{
    auto& place = m_controls[control->GetControlId()];
    place = std::move(control);
    return *place;
}

IFdtControl* CApplicationViewBase::FindControlById(int controlId) const
{
    const auto found = m_controls.find(controlId);
    return found != m_controls.end() ? found->second.get() : nullptr;
}

IFdtControl* CApplicationViewBase::FindControlByTag(const std::wstring& tag) const
{
    const auto found = std::ranges::find(m_controls, tag, [](const auto& pair) { return pair.second->GetTag(); });
    return found != m_controls.end() ? found->second.get() : nullptr;
}

void CApplicationViewBase::OnEditModelChanged(const std::wstring& item)
{
    // Several controls may show the same parameter.
    for (const auto& [id, control] : m_controls) {
        if (control->GetTag() == item)
            control->Refresh();
    }
}

void CApplicationViewBase::UpdateControls(const std::wstring& viewData)
{
    const xml::Document document = LoadXmlDocument(viewData);
    if (!document)
        return;
    for (const auto& [id, control] : m_controls) {
        if (const xml::Node data = FindElementByTag(document, L"ControlData", control->GetTag()))
            control->Update(data);
    }
}

void CApplicationViewBase::RefreshControls(int controlId)
{
    for (const auto& [id, control] : m_controls) {
        if (controlId == kAllControls || control->GetControlId() == controlId)
            control->Refresh();
    }
}

void CApplicationViewBase::UpdateControlsEnabled()
{
    for (const auto& [id, control] : m_controls)
        control->UpdateEnabled();
}

std::wstring CApplicationViewBase::GetListOfControls() const
{
    const xml::Document document = LoadXmlDocument(L"<ListOfControls/>");
    const xml::Node list = document.Root();
    list.SetAttribute(L"id", std::to_wstring(static_cast<unsigned>(m_viewId)));
    for (const auto& [id, control] : m_controls)
        list.AppendElement(L"Control").SetAttribute(L"tag", control->GetTag());
    return document.Xml();
}

void CApplicationViewBase::UpdateStatus(int)
{
    if (!m_controller)
        return;
    StatusLevel highest = StatusLevel::Normal;
    for (const auto& [id, control] : m_controls)
        highest = std::max(highest, control->GetStatusLevel());
    if (std::exchange(m_status, highest) != highest)
        m_controller->GetNavigationArea()->RefreshStates();
}

win::Result CApplicationViewBase::OnMessage(const win::Message& message)
{
    if (message.id == WM_HELP && m_controller) {
        m_controller->ShowHelp(m_viewId, message.Record<HELPINFO>().dwContextId);
        return TRUE;
    }
    return CScrollDialog::OnMessage(message);
}
