#include "gui/shell/CEditModel.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/ResourceIcons.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/areas/IActionArea.h"
#include "gui/framework/areas/IIdentificationArea.h"
#include "gui/framework/areas/INavigationArea.h"
#include "gui/framework/areas/IToolbarArea.h"
#include "gui/framework/events/CActionEvent.h"
#include "gui/framework/events/CViewEvent.h"
#include "gui/pages/common/CPage.h"
#include "gui/shell/CIdentificationLines.h"
#include "gui/shell/PageFactory.h"
#include "gui/shell/Resource.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/window/Guard.h"

namespace {

enum ActionId { kToggleNavigation = 10, kShowHelp = 11, kCommit = 100, kClose = 200 };

constexpr int kNavigationWidth = 200;

struct HelpTopic {
    ViewId view;
    ViewId topic;
};

// A view's help context is its own number, except for these.
constexpr HelpTopic kTopicsOfHelpKey[] = {
    {ViewId::Card1Menu, ViewId{263}},
    {ViewId::Card2Menu, ViewId{263}},
    {ViewId::AnalogOutCalibration, ViewId{264}},
    {ViewId::AnalogOut2Calibration, ViewId{264}},
    {ViewId::DigitalOut2, ViewId{265}},
};
constexpr HelpTopic kTopicsOfHelpButton[] = {{ViewId{1001}, ViewId{3000}}};

ViewId TopicOf(ViewId view, std::span<const HelpTopic> exceptions)
{
    const auto found = std::ranges::find(exceptions, view, &HelpTopic::view);
    return found != exceptions.end() ? found->topic : view;
}

} // namespace

// The session

void CEditModel::Initialise()
{
    // A container may take the window away and bring up a new one; the session outlasts that.
    if (!m_support)
        StartSession();
    if (!m_services)
        return; // released under a dialog
    ReadBranding();
    AddToolbarButtons();
}

void CEditModel::StartSession()
{
    m_access = m_services.Require<IDTMParameterAccess>();
    m_methodProxy.Init(*m_controller, m_access);
    m_descriptions = std::make_unique<CParameterDescriptionFactory>(m_access);
    m_support = std::make_unique<CGlobalSupport>(*m_descriptions, m_access, *m_texts);

    LONG mode = Memory::Current;
    m_access->GetUserInterfaceMode(com::Bstr(m_functionCall), &mode);
    SetMode(mode);

    m_support->TestAppDataWrite();
    m_support->ExchangeLanguage();
    m_support->SendModeCommand(ItemName::kSetLanguage, m_support->GetLanguageText());
    Request(RequestType::Open);
}

void CEditModel::ReadBranding()
{
    m_support->state.treeBuilt = true;
    if (m_mode == Memory::Configuration)
        Tree().BuildOfflineTree();
    EnsureRootEntry();
    if (m_support->state.onlineNavigation)
        BuildOnlineTree();

    m_controller->GetIdentificationArea()->SetRightBitmapFile(GetItemText(ItemName::kCompanyLogoPath));
    m_controller->GetIdentificationArea()->SetLeftBitmapFile(GetItemText(ItemName::kDeviceImagePath));
    m_controller->GetActionArea()->SetBitmap(GetItemText(ItemName::kCorvistanePath));
    m_controller->SetSplitterPosition(kNavigationWidth);
}

void CEditModel::AddToolbarButtons()
{
    IToolbarArea& toolbar = *m_controller->GetToolbarArea();
    const win::Icon help = win::LoadIconResource(win::ThisModule(), IDI_HELP_BUTTON, kIconSize);
    toolbar.AddIconButton(kToggleNavigation, GetResourceIcon(IconId::NavigationPane), ButtonKind::Checked,
                          m_texts->GetText(L"NAVTREETIP"));
    toolbar.AddIconButton(kShowHelp, help.get(), ButtonKind::Push, m_texts->GetText(L"SHOWHELPTIP"));
}

void CEditModel::Release()
{
    if (m_support && m_services) {
        Request(RequestType::DropQueuedReads);
        EndCalibrationMode();
        if (m_methodProxy.IsOpen())
            win::Guard(nullptr, [&] { m_methodProxy.Close(); });
        m_support->SendModeCommand(ItemName::kSetLanguage, m_support->GetLanguageText());
        Request(RequestType::Close);
    }
    CEditModelBase::Release();
}

void CEditModel::EndCalibrationMode()
{
    if (!m_support->IsCalibrationMode())
        return;
    // While the mode stays marked, the DTM ends the calibration itself when it gives up the channel.
    const std::wstring list = CParameterListBuilder().AddParameter(Param::CalibrationState, L"0").GetXml();
    if (m_support->RequestTransfer(RequestType::WriteList, list))
        m_support->SendModeCommand(ItemName::kSetCalibration, ItemName::kOff);
}

// Requests to the DTM

bool CEditModel::Request(RequestType type, const std::wstring& argument) const
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    m_access->RequestTransfer(m_mode, static_cast<LONG>(type), com::Bstr(argument), &accepted);
    return accepted == VARIANT_TRUE;
}

std::wstring CEditModel::GetItemText(const wchar_t* key) const
{
    com::Variant value;
    m_services->GetItem(com::Bstr(key), value.Out());
    return value.Str();
}

std::wstring CEditModel::GetDtmName() const
{
    com::Bstr text;
    m_services->GetDTMInfo(text.Out());
    const xml::Document info = LoadXmlDocument(text.Str());
    return info ? m_texts->Translate(GetXmlNodeValue(info, L"//@name")) : L"";
}

void CEditModel::OpenHelp(ViewId topic) const
{
    com::Variant context;
    context.vt = VT_UI4;
    context.ulVal = static_cast<ULONG>(topic);
    VARIANT_BOOL ignored = VARIANT_FALSE;
    m_services->SetItem(com::Bstr(ItemName::kShowHelp), context, &ignored);
}

void CEditModel::ShowHelp(ViewId, DWORD)
{
    OpenHelp(TopicOf(m_controller->GetCurrentViewId(), kTopicsOfHelpKey));
}

void CEditModel::RequestClose() const
{
    Request(RequestType::RestartEditSession);
    Request(RequestType::Nothing);
    // The frame may release the control, and with it this reference, before the call returns.
    com::Ptr(m_services)->CloseRequest(com::Bstr(m_invokeId));
}

// Events

bool CEditModel::HandleEvent(CUIEventBase& event)
{
    if (m_methodProxy.ReadAnswer(event))
        return true;
    if (const auto* request = event.As<CViewRequestEvent>())
        return CreateView(request->GetViewId());
    const auto* action = event.As<CActionEvent>();
    if (action)
        OnAction(action->GetActionId());
    return action != nullptr;
}

bool CEditModel::CreateView(ViewId view)
{
    Request(RequestType::DropQueuedReads);
    std::unique_ptr<CPage> page = CreatePage(view, *m_support);
    if (!page)
        return false;
    page->SetViewId(view);
    page->SetTextResource(m_texts);
    page->SetController(m_controller);
    page->Create(m_controller->GetViewParentWindow());
    m_controller->RegisterView(view, std::move(page));
    return true;
}

void CEditModel::OnAction(int actionId)
{
    switch (actionId) {
    case kToggleNavigation: return m_controller->HideNavigationPane(!m_controller->IsNavigationPaneHidden());
    case kShowHelp: OpenHelp(TopicOf(m_controller->GetCurrentViewId(), kTopicsOfHelpButton)); break;
    case kCommit: Request(RequestType::CommitEditSession); break;
    case kClose: RequestClose(); break;
    }
    if (m_services)
        RefreshCurrentView();
}

void CEditModel::RefreshCurrentView()
{
    const ViewId view = m_controller->GetCurrentViewId();
    com::Bstr viewData;
    com::Check(m_access->GetViewData(m_mode, static_cast<LONG>(view), viewData.Out()));
    m_controller->SetViewData(view, viewData.Str());
    RequestViewParameters(viewData.Str());
}

void CEditModel::RequestViewParameters(const std::wstring& viewData) const
{
    for (const xml::Node& parameter : LoadXmlDocument(viewData).SelectAll(L"//@parameterID")) {
        try {
            Request(RequestType::ReadParameter, CConversions::to_string(CConversions::to_ulong(parameter.Value())));
        } catch (const std::exception&) {
            // One bad identifier must not keep the others from being read.
        }
    }
}

// Notifications

void CEditModel::Update(NotificationId id, const std::wstring& text)
{
    // An observer gets no page that can write to the device.
    const bool mayAddPages = m_support->state.nonObserver;
    switch (id) {
    case Notification::RequestClose: return RequestClose();
    case Notification::CommunicationError: ++m_support->state.communicationErrors; return;
    case Notification::OnlineStateChanged: return OnOnlineChange(OnlineChange{CConversions::to_ushort(text)});
    case Notification::RegisterDtm: return RebuildTree();
    case Notification::FreeWindow: return OnFreeWindow(static_cast<ViewId>(CConversions::to_uint(text)));
    case Notification::AddTechnicianPages: return Tree().ToggleTechnicianEntries(mayAddPages && IsOnline());
    case Notification::ParameterChanged: return OnParameterChanged(text);
    case Notification::MethodPage:
    case Notification::MethodEnded: return m_methodProxy.OnCommand(id, text);
    default: return Tree().UpdateCardEntries(id, mayAddPages);
    }
}

void CEditModel::SetMode(MemoryId mode)
{
    m_mode = mode;
    m_support->state.onlineParameterize = IsOnline();
    m_support->state.onlineNavigation = false;
}

void CEditModel::EnsureRootEntry()
{
    m_support->state.nonObserver = m_userLevel != kObserverLevel;
    Tree().EnsureRootEntry();
}

void CEditModel::BuildOnlineTree()
{
    EnsureRootEntry();
    m_support->state.onlineNavigation = true;
    if (m_support->state.nonObserver)
        Tree().BuildOnlineTree();
}

void CEditModel::RebuildTree()
{
    Tree().Clear();
    if (IsOnline())
        BuildOnlineTree();
    else
        Tree().BuildOfflineTree();

    // The page that is shown goes on undisturbed, if the new tree leads to it.
    INavigationArea& navigation = *m_controller->GetNavigationArea();
    if (navigation.FindItem(m_controller->GetCurrentViewId()))
        navigation.ShowSelection(m_controller->GetCurrentViewId());
    else
        navigation.SelectView(ViewId::Root);
}

void CEditModel::OnOnlineChange(OnlineChange change)
{
    // Pages are removed before the mode changes, so that each ends in the mode in which it began.
    switch (change) {
    case OnlineChange::CommunicationSet:
        Tree().Clear();
        m_controller->RemoveAllViews();
        m_support->SendModeCommand(ItemName::kRestartGui);
        break;
    case OnlineChange::OnlineAfterRestart:
        if (!IsOnline()) {
            Tree().Clear();
            m_controller->RemoveAllViews();
        }
        SetMode(Memory::Diagnosis);
        EnsureRootEntry();
        m_controller->ActivateView(ViewId::Root);
        break;
    case OnlineChange::CommunicationReleased:
        Tree().Clear();
        m_controller->RemoveAllViews();
        SetMode(Memory::Configuration);
        Tree().BuildOfflineTree();
        m_controller->GetIdentificationArea()->SetFirstLine(GetDtmName());
        m_controller->GetIdentificationArea()->SetSecondLine(L"");
        m_controller->GetIdentificationArea()->SetThirdLine(L"");
        m_controller->ActivateView(ViewId::Root);
        break;
    }
}

void CEditModel::OnFreeWindow(ViewId view)
{
    // The echo comes late, and from every control of the DTM: the user may be on that page by now.
    if (const IApplicationView* page = m_controller->FindView(view); page && !page->IsActive())
        m_controller->RemoveView(view);
}

void CEditModel::OnParameterChanged(const std::wstring& parameter)
{
    const ViewId view = m_controller->GetCurrentViewId();
    if (parameter == std::to_wstring(Param::tag)) {
        OnDeviceTag();
    } else if (parameter == std::to_wstring(Param::ValveFlowDirection)) {
        // Pages read this one after the other values of the two lines.
        const CIdentificationLines lines(*m_descriptions, *m_texts);
        m_controller->GetIdentificationArea()->SetSecondLine(lines.ActuatorLine());
        m_controller->GetIdentificationArea()->SetThirdLine(lines.BodyLine());
    }
    m_controller->NotifyViewDataChanged(view, parameter);
}

void CEditModel::OnDeviceTag()
{
    const CIdentificationLines lines(*m_descriptions, *m_texts);
    m_support->state.deviceTag = lines.DeviceTag();
    m_controller->GetIdentificationArea()->SetFirstLine(lines.TagLine(GetDtmName(), m_support->state.deviceTag));
    if (IsOnline() && !m_support->state.onlineNavigation) {
        BuildOnlineTree();
        m_controller->GetNavigationArea()->SelectView(ViewId::Dashboard);
    }
}
