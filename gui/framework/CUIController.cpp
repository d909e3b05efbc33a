#include "gui/framework/CUIController.h"

#include "gui/framework/IUIEditModel.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/events/CViewEvent.h"
#include "gui/framework/layout/CLayoutDescriptionParser.h"
#include "platform/window/CHandlerScope.h"
#include "platform/window/Guard.h"

#include <algorithm>
#include <optional>

void CUIController::CreateAreaWindows(HWND parent)
{
    m_splitter.Create(parent);
    m_navigation.Create(m_splitter.Handle());
    m_status.Create(parent);
    m_toolbar.Create(parent);
    m_identification.Create(parent);
    m_actions.Create(parent);

    m_paneNavigator.Register(CPaneNavigator::kNavigationPane, m_navigation.Handle());
    m_paneNavigator.Register(CPaneNavigator::kActionPane, m_actions.Handle());
    m_splitter.SetLeftPane(m_navigation.Handle());
    m_splitter.HideLeftPane(false);
    // An entry that comes later, such as a technician's, widens a pane that would cut it.
    m_navigation.onWider = [this](int width) {
        if (m_splitter.Position() < width)
            m_splitter.SetPosition(width);
    };
    ArrangeAreas();
}

bool CUIController::SetSplitterPosition(int position)
{
    return m_splitter.SetPosition(
        position == win::CSplitter::kCentre ? position : std::max(position, m_navigation.FittingWidth()));
}

void CUIController::ReleaseAreaWindows()
{
    for (int pane = 0; pane < CPaneNavigator::kPaneCount; ++pane)
        m_paneNavigator.Unregister(pane);
    m_editModel = nullptr;
    RemoveAllViews();
}

void CUIController::ArrangeAreas()
{
    const RECT client = m_splitter.Parent().ClientRect();
    int remaining = client.bottom;
    const auto take = [&](int wanted) {
        const int granted = std::min(wanted, remaining);
        remaining -= granted;
        return granted;
    };
    // In a window that is too low, the areas that take first keep their height.
    const int status = take(m_status.GetHeight());
    const int toolbar = take(m_toolbar.IsVisible() ? m_toolbar.GetHeight() : 0);
    const int actions = take(m_actions.IsVisible() ? m_actions.GetHeight() : 0);
    const int identification = take(m_identification.GetHeight());

    int top = 0;
    const auto place = [&](const win::CWindow& area, int height) {
        area.Move(win::MakeRect(0, top, client.right, height));
        top += height;
    };
    place(m_identification, identification);
    place(m_toolbar, toolbar);
    place(m_splitter, remaining);
    place(m_actions, actions);
    place(m_status, status);
}

void CUIController::HideActionArea(bool hide)
{
    m_actions.Show(!hide);
    m_actions.SetVisible(!hide);
    ArrangeAreas();
}

void CUIController::HideToolbar(bool hide)
{
    m_toolbar.SetVisible(!hide);
    ArrangeAreas();
}

void CUIController::HideNavigationPane(bool hide)
{
    if (!m_editModel)
        return;
    // A hidden tree that kept the focus would go on changing pages on the arrow keys.
    if (hide && m_navigation.HasFocus())
        ::SetFocus(m_splitter.RightPane());
    m_splitter.HideLeftPane(hide);
}

bool CUIController::HandleEvent(CUIEventBase& event)
{
    return m_editModel && m_editModel->HandleEvent(event);
}

void CUIController::ShowHelp(ViewId view, DWORD contextId)
{
    if (m_editModel)
        m_editModel->ShowHelp(view, contextId);
}

IApplicationView* CUIController::FindView(ViewId id) const
{
    const auto found = m_views.find(id);
    return found != m_views.end() ? found->second.get() : nullptr;
}

bool CUIController::RegisterView(ViewId id, std::unique_ptr<IApplicationView> view)
{
    return view && m_views.emplace(id, std::move(view)).second;
}

void CUIController::CallView(ViewId id, const ViewCall& call) const
{
    if (IApplicationView* view = FindView(id)) {
        const win::CHandlerScope scope(view->GetHwnd());
        call(*view);
    }
}

void CUIController::CallAllViews(const ViewCall& call) const
{
    for (const auto& [id, view] : std::map(m_views))
        CallView(id, call);
}

IApplicationView* CUIController::FindOrRequestView(ViewId id)
{
    if (!FindView(id)) {
        CViewRequestEvent request(id);
        HandleEvent(request);
    }
    return FindView(id);
}

void CUIController::ActivateView(ViewId id)
{
    if (!m_splitter.Exists() || !FindOrRequestView(id))
        return;
    HideShownView();

    // Under a dialog of the old page, the new one may have been removed again.
    const IApplicationView* view = FindOrRequestView(id);
    const win::CWindow window(view ? view->GetHwnd() : nullptr);
    if (!window.Exists())
        return;
    m_splitter.ShowRightPane(window.Handle());
    m_paneNavigator.Register(CPaneNavigator::kViewPane, window.Handle());

    // A page that fails to start is the shown one all the same, and must be deactivated as such.
    win::Guard(window.Handle(), [&] { CallView(id, &IApplicationView::OnActivate); });
    if (m_splitter.RightPane() != window.Handle())
        return; // it has led on to another page, or has been removed
    m_currentView = id;
    m_navigation.ShowSelection(id);
    CViewActivatedEvent activated(id);
    HandleEvent(activated);
}

void CUIController::HideShownView()
{
    // A page's deactivation may itself show another one.
    while (const HWND shown = m_splitter.RightPane()) {
        const auto found = std::ranges::find(m_views, shown, [](const auto& pair) { return pair.second->GetHwnd(); });
        if (found != m_views.end())
            Withdraw(*found->second);
        if (m_splitter.RightPane() == shown)
            m_splitter.SetRightPane(nullptr);
    }
}

void CUIController::Withdraw(IApplicationView& view)
{
    const win::CWindow window(view.GetHwnd());
    const win::CHandlerScope scope(window.Handle());
    if (view.IsActive())
        win::Guard(window.Handle(), [&] { view.OnDeactivate(); });
    // Keys must not reach the buttons of a page that is out of sight.
    if (window.Contains(::GetFocus()))
        m_navigation.Focus();
    if (m_splitter.RightPane() == window.Handle())
        m_splitter.HideRightPane();
    else
        window.Show(false);
}

void CUIController::RemoveView(ViewId id)
{
    const auto removed = m_views.extract(id);
    if (!removed)
        return;
    const std::shared_ptr<IApplicationView>& view = removed.mapped();
    Withdraw(*view);
    win::CHandlerScope::RunAfterHandlers(view->GetHwnd(), [view] { ::DestroyWindow(view->GetHwnd()); });
}

void CUIController::RemoveAllViews()
{
    while (!m_views.empty())
        RemoveView(m_views.begin()->first);
}

void CUIController::LoadLayout(const std::wstring& document)
{
    if (!document.empty() && m_navigation.Exists())
        CLayoutDescriptionParser(*this, m_navigation, m_texts, m_factory.get()).Parse(document);
}

void CUIController::SetViewData(ViewId id, const std::wstring& document)
{
    CallView(id, [&](IApplicationView& view) { view.UpdateControls(document); });
}

void CUIController::NotifyViewDataChanged(ViewId id, const std::wstring& item)
{
    CallView(id, [&](IApplicationView& view) { view.OnEditModelChanged(item); });
}

void CUIController::RefreshViews(ViewId id, int controlId)
{
    const ViewCall refresh = [&](IApplicationView& view) { view.RefreshControls(controlId); };
    if (id == ViewId::None)
        CallAllViews(refresh);
    else
        CallView(id, refresh);
}

void CUIController::UpdateViewsEnabled()
{
    CallAllViews(&IApplicationView::UpdateControlsEnabled);
}

void CUIController::SetUserLevel(const std::wstring& level)
{
    if (std::exchange(m_userLevel, level) != level)
        UpdateViewsEnabled();
}

void CUIController::ReadDtmInfoChange(const xml::Document& info)
{
    if (const std::wstring flag = GetXmlNodeValue(info, L"//@isPrivateDialogEnabled"); !flag.empty())
        m_privateDialogEnabled = flag == L"1";
    if (const std::wstring level = GetXmlNodeValue(info, L"//@userLevel"); !level.empty())
        SetUserLevel(level);
}

void CUIController::OnNotification(NotificationId id, const std::wstring& text)
{
    // The controller and the status bar take what each needs from one reading of the document.
    std::optional<xml::Document> info;
    if (id == Notification::DtmInfoChanged)
        ReadDtmInfoChange(info.emplace(LoadXmlDocument(text)));
    if (m_editModel)
        m_editModel->Update(id, text);
    if (info)
        m_status.ShowDtmInfo(*info);
    CallView(m_currentView, [&](IApplicationView& view) { view.OnDialogResult(id, text); });
}
