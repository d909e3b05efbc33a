#include "gui/shell/CEditModel.h"

#include "common/CConversions.h"
#include "common/ItemName.h"
#include "gui/controls/CFdtBarControl.h"
#include "gui/controls/CFdtControlFactory.h"
#include "gui/controls/CFdtDatePickerControl.h"
#include "gui/controls/CFdtStaticControl.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/ResourceIcons.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/areas/IActionArea.h"
#include "gui/framework/areas/IIdentificationArea.h"
#include "gui/framework/areas/INavigationArea.h"
#include "gui/framework/areas/IStatusArea.h"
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

// The DTM's states while the frame has given it a channel, which it connects on its first request.
constexpr std::wstring_view kStatesWithChannel[] = {L"CommunicationSet", L"GoingOnline", L"Online", L"GoingOffline"};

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
    AskForTheTag();
}

void CEditModel::StartSession()
{
    m_access = m_services.Require<IDTMParameterAccess>();
    m_methodProxy.Init(*m_controller, m_access);
    m_controller->SetControlFactory(std::make_unique<CFdtControlFactory>(this));
    m_descriptions = std::make_unique<CParameterDescriptionFactory>(m_access);
    m_support = std::make_unique<CGlobalSupport>(*m_descriptions, m_access, *m_texts, m_invokeId);
    m_genericViews = std::make_unique<CGenericViews>(*m_controller, m_access, *m_descriptions, *m_texts, *m_support);

    LONG mode = Memory::Current;
    m_access->GetUserInterfaceMode(com::Bstr(m_functionCall), &mode);
    SetMode(mode);

    m_support->TestAppDataWrite();
    m_support->ExchangeLanguage();
    m_support->SendModeCommand(ItemName::kSetLanguage, m_support->GetLanguageText());
    m_support->Restores().Refresh();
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
        Request(RequestType::DropQueuedReads, m_support->OwnReads());
        HandOverAtClose();
        if (m_methodProxy.IsOpen())
            win::Guard(nullptr, [&] { m_methodProxy.Close(); });
        m_support->SendModeCommand(ItemName::kSetLanguage, m_support->GetLanguageText());
        Request(RequestType::Close);
    }
    m_genericViews.reset();
    CEditModelBase::Release();
}

// A window opened on a DTM that has its channel already heard nothing of the connection, and its online tree waits for
// the tag: the DTM reads it again for this window as it does at a connection, and the answer reaches every window.
void CEditModel::AskForTheTag() const
{
    if (IsOnline() && !m_support->state.onlineNavigation && HasChannel())
        m_support->SendModeCommand(ItemName::kRestartGui);
}

// A page that is shown as the window closes has been left by now, and has handed what it owes. The DTM outlives the
// window, and its closing is one more chance to deliver what is owed.
void CEditModel::HandOverAtClose()
{
    static_cast<void>(m_support->AskItem(ItemName::kSendOwedWrites));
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

bool CEditModel::HasChannel() const
{
    com::Bstr text;
    m_services->GetDTMInfo(text.Out());
    const xml::Document info = LoadXmlDocument(text.Str());
    return info &&
           std::ranges::find(kStatesWithChannel, GetXmlNodeValue(info, L"//@state")) != std::end(kStatesWithChannel);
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
    if (m_genericViews && m_genericViews->HandleEvent(event))
        return true;
    // A generic view shows the DTM's values as it opens, and asks the device for fresh ones.
    if (const auto* activated = event.As<CViewActivatedEvent>();
        activated && m_genericViews && m_genericViews->IsGenericView(activated->GetViewId())) {
        RefreshCurrentView(IsOnline()); // a stored data set has nothing to read
        return true;
    }
    if (const auto* request = event.As<CViewRequestEvent>())
        return CreateView(request->GetViewId());
    const auto* action = event.As<CActionEvent>();
    if (action)
        OnAction(action->GetActionId());
    return action != nullptr;
}

bool CEditModel::CreateView(ViewId view)
{
    Request(RequestType::DropQueuedReads, m_support->OwnReads());
    std::unique_ptr<CPage> page = CreatePage(view, *m_support);
    if (!page)
        return m_genericViews && m_genericViews->CreateView(view);
    page->SetViewId(view);
    page->SetTextResource(m_texts);
    page->SetController(m_controller);
    const RECT bounds = m_controller->GetViewBounds();
    page->Create(m_controller->GetViewParentWindow(), &bounds);
    m_controller->RegisterView(view, std::move(page));
    return true;
}

void CEditModel::OnAction(int actionId)
{
    switch (actionId) {
    case kToggleNavigation: return ToggleNavigationPane();
    case kShowHelp: OpenHelp(TopicOf(m_controller->GetCurrentViewId(), kTopicsOfHelpButton)); break;
    case kCommit: Request(RequestType::CommitEditSession); break;
    case kClose: RequestClose(); break;
    }
    if (m_services)
        RefreshCurrentView(true);
}

void CEditModel::ToggleNavigationPane() const
{
    m_controller->HideNavigationPane(!m_controller->IsNavigationPaneHidden());
    // The page is drawn anew in the room that it now has.
    if (const IApplicationView* page = m_controller->FindView(m_controller->GetCurrentViewId())) {
        if (const win::CWindow window(page->GetHwnd()); window.Exists()) {
            const HWND focus = ::GetFocus();
            window.Show(false);
            window.Show();
            if (window.Contains(focus))
                ::SetFocus(focus);
        }
    }
}

void CEditModel::RefreshCurrentView(bool requestReads)
{
    const ViewId view = m_controller->GetCurrentViewId();
    com::Bstr viewData;
    com::Check(m_access->GetViewData(m_mode, static_cast<LONG>(view), viewData.Out()));
    m_controller->SetViewData(view, m_genericViews ? m_genericViews->Shown(viewData.Str()) : viewData.Str());
    if (requestReads)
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
    m_support->Restores().OnNotification(id, text);
    switch (id) {
    case Notification::RequestClose: return RequestClose();
    case Notification::CommunicationError: ++m_support->state.communicationErrors; return;
    case Notification::ReleasingCommunication: m_support->state.releasingCommunication = true; return;
    case Notification::OnlineStateChanged: return OnOnlineChange(OnlineChange{CConversions::to_ushort(text)});
    case Notification::RegisterDtm: return RebuildTree();
    case Notification::FreeWindow: return OnFreeWindow(static_cast<ViewId>(CConversions::to_uint(text)));
    case Notification::AddTechnicianPages: return Tree().ToggleTechnicianEntries(mayAddPages && IsOnline());
    case Notification::ParameterChanged: return OnParameterChanged(text, Memory::Diagnosis);
    case Notification::DataSetParameterChanged: return OnParameterChanged(text, Memory::Configuration);
    case Notification::RequestFailed:
        if (m_genericViews)
            m_genericViews->OnRequestFailed(text);
        return;
    case Notification::RequestEnded:
        if (m_genericViews)
            m_genericViews->OnRequestEnded(text);
        return;
    default: return Tree().UpdateCardEntries(id, mayAddPages);
    }
}

void CEditModel::SetMode(MemoryId mode)
{
    m_mode = mode;
    if (m_genericViews)
        m_genericViews->SetMemory(mode);
    m_support->state.onlineParameterize = IsOnline();
    m_support->state.onlineNavigation = false;

    // What the user works on, and whether this control holds it for itself.
    const bool locked = m_controller->IsDataSetLocked();
    const LockState lock = IsOnline() ? (locked ? LockState::DeviceLocked : LockState::Device)
                                      : (locked ? LockState::DataSetLocked : LockState::DataSet);
    m_controller->GetStatusArea()->SetLockState(lock);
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
    // The page that is shown goes on undisturbed if the new tree leads to it, or if the old one did not either: such a
    // page was opened from another one, and the rebuild may come at any moment.
    INavigationArea& navigation = *m_controller->GetNavigationArea();
    const ViewId current = m_controller->GetCurrentViewId();
    const bool wasInTree = navigation.FindItem(current);

    Tree().Clear();
    if (IsOnline())
        BuildOnlineTree();
    else
        Tree().BuildOfflineTree();

    if (navigation.FindItem(current))
        navigation.ShowSelection(current);
    else if (wasInTree || current == ViewId::None)
        navigation.SelectView(ViewId::Root);
}

void CEditModel::OnOnlineChange(OnlineChange change)
{
    // Pages are removed before the mode changes, so that each ends in the mode in which it began. A release ends only
    // with the channel: a connection that the release's own writes make again after one broke under them leaves it
    // under way.
    if (change == OnlineChange::CommunicationReleased)
        m_support->state.releasingCommunication = false;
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

// The data set's answers come only from an upload or a download, and online every window shows the live values: there
// they are no window's, nor the tag's, and only the header, the reports and the generic views show them, as the DTM
// keeps each answer.
void CEditModel::OnParameterChanged(const std::wstring& parameter, MemoryId memory)
{
    const bool shown = memory == Memory::Diagnosis || !IsOnline();
    const ViewId view = m_controller->GetCurrentViewId();
    if (parameter == std::to_wstring(Param::tag)) {
        // An upload's answer of the tag goes to the data set, and is the device's all the same.
        if (memory == Memory::Diagnosis)
            OnDeviceTag();
        else if (IsOnline())
            ShowTagLine();
    } else if (CIdentificationLines::FieldOf(parameter)) {
        // Each field joins the lines as its value arrives; one that has not come shows nothing of the model's.
        ShowIdentificationLines();
    }
    // Online the generic views show the device's latest answers, whichever memory they went to.
    if (m_genericViews)
        m_genericViews->OnParameterChanged(view, parameter);
    if (!shown)
        return;
    m_controller->NotifyViewDataChanged(view, parameter);
}

void CEditModel::ShowIdentificationLines()
{
    const CIdentificationLines lines(*m_texts, m_support->DeviceAnswers());
    m_controller->GetIdentificationArea()->SetSecondLine(lines.ActuatorLine());
    m_controller->GetIdentificationArea()->SetThirdLine(lines.BodyLine());
}

void CEditModel::ShowTagLine()
{
    const CIdentificationLines lines(*m_texts, m_support->DeviceAnswers());
    m_support->state.deviceTag = lines.DeviceTag();
    m_controller->GetIdentificationArea()->SetFirstLine(lines.TagLine(GetDtmName(), m_support->state.deviceTag));
}

void CEditModel::OnDeviceTag()
{
    ShowTagLine();
    // A window that opens after the device has answered, as after the frame's upload, heard none of those answers:
    // the tag that it asks for as it opens is its first news of the device, so its other two lines come with it.
    ShowIdentificationLines();
    if (IsOnline() && !m_support->state.onlineNavigation) {
        BuildOnlineTree();
        // The root page only stands in until the device has answered; a page that the user has opened stays.
        if (const ViewId current = m_controller->GetCurrentViewId(); current == ViewId::None || current == ViewId::Root)
            m_controller->GetNavigationArea()->SelectView(ViewId::Dashboard);
    }
}

// Controls of generic views

namespace {

/// The bar and the date picker: a size of their own when the element asks for a positive one, and a window that is
/// enabled only for "1".
template <class Control>
std::unique_ptr<Control> MakeSizedControl(const xml::Node& element, const ControlContext& context)
{
    auto control = std::make_unique<Control>(CFdtControlFactory::GetControlId(element), context);
    if (const int width = CFdtControlFactory::GetOverwriteWidth(element); width > 0)
        control->SetOverwriteWidth(width);
    if (const int height = CFdtControlFactory::GetOverwriteHeight(element); height > 0)
        control->SetOverwriteHeight(height);
    control->Create();
    control->SetLabel(CFdtControlFactory::GetLabel(element));
    control->SetTag(CFdtControlFactory::GetTag(element));
    return control;
}

} // namespace

std::unique_ptr<IFdtControl> CEditModel::CreateControl(const xml::Node& element, const ControlContext& context)
{
    if (!element || !element.IsElement())
        return nullptr;
    const std::wstring name = element.Name();
    if (name == L"FdtStaticControl") {
        auto band = std::make_unique<CFdtStaticControl>(CFdtControlFactory::GetControlId(element), context);
        band->Create();
        band->SetLabel(CFdtControlFactory::GetLabel(element));
        band->SetTag(CFdtControlFactory::GetLabel(element)); // a band has no value, so its text names it
        CFdtControlFactory::ApplyLocation(element, *band);
        return band;
    }
    if (name == L"FdtBarControl") {
        auto bar = MakeSizedControl<CFdtBarControl>(element, context);
        bar->SetUnit(CFdtControlFactory::GetUnit(element));
        ::EnableWindow(bar->Window(), CFdtControlFactory::IsEnabled(element));
        CFdtControlFactory::ApplyLocation(element, *bar);
        return bar;
    }
    if (name == L"FdtDatePickerControl") {
        auto picker = MakeSizedControl<CFdtDatePickerControl>(element, context);
        ::EnableWindow(picker->Picker(), CFdtControlFactory::IsEnabled(element));
        CFdtControlFactory::ApplyLocation(element, *picker);
        return picker;
    }
    return nullptr;
}
