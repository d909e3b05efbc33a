#include "gui/pages/common/CPage.h"

#include "common/ControlMessages.h"
#include "common/ItemName.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/areas/INavigationArea.h"
#include "gui/framework/areas/IStatusArea.h"
#include "gui/pages/common/PageIds.h"
#include "platform/widgets/CLabel.h"

#include <algorithm>

namespace {

std::function<void(DialogAnswer)> WhateverTheAnswer(CPage::Callback callback)
{
    return [callback = std::move(callback)](DialogAnswer) {
        if (callback)
            callback();
    };
}

} // namespace

CPage::CPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey)
    : CApplicationViewBase(dialogId), m_support(support), m_titleKey(titleKey)
{
}

void CPage::OnWindowCreated()
{
    CApplicationViewBase::OnWindowCreated();
    // The items that the dialog made have their captions already; those of the system's dialog manager show keys.
    if (TemplateItems().empty()) {
        for (HWND item = ::GetWindow(Handle(), GW_CHILD); item; item = ::GetWindow(item, GW_HWNDNEXT))
            TranslateItem(win::CWindow(item));
    }
    for (const auto& [window, keys] : TemplateItems())
        SetTipOf(window, keys);
    CreateExplanationHeadings();
}

namespace {

constexpr int kMargin = 8;
constexpr int kInnerMargin = 16; // inside a frame
constexpr int kContentTop = 26;  // below the status header
constexpr int kButtonGap = 8;

bool IsPushButton(const win::ItemPlace& item)
{
    const auto type = item.style & BS_TYPEMASK;
    return ::lstrcmpiW(item.className, WC_BUTTONW) == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

} // namespace

int CPage::DialogWidth(int templateWidth) const
{
    return std::max(templateWidth, kContentRight + kMargin);
}

// A template narrower than the widest pages widens what reaches its right margin, frames and fields alike, so that
// every page's content ends at the same place. Buttons keep their size: those at the margin move, with the buttons of
// their row; all else keeps its place.
void CPage::PlaceItems(HWND dialog, std::span<win::ItemPlace> places, LONG templateWidth) const
{
    // In pixels: the margin inside a frame, the top of the content, the page's width and the widest gap in a row.
    RECT units{kInnerMargin, kContentTop, kContentRight + kMargin, kButtonGap};
    ::MapDialogRect(dialog, &units);
    const LONG widening = units.right - templateWidth;
    if (widening <= 0 || templateWidth == 0)
        return;
    const auto reachesMargin = [&](const RECT& place) {
        return place.top >= units.top && place.right >= templateWidth - units.left;
    };
    std::vector<std::pair<RECT*, RECT>> buttons;
    for (win::ItemPlace& item : places) {
        if (IsPushButton(item))
            buttons.emplace_back(&item.bounds, item.bounds);
        // A list keeps the width that the template gives it.
        else if (reachesMargin(item.bounds) && ::lstrcmpiW(item.className, WC_COMBOBOXW) != 0)
            item.bounds.right += widening;
    }
    // From the right: a button moves when it stands at the margin or just left of a button that moves.
    std::ranges::sort(buttons, std::greater{}, [](const auto& button) { return button.second.left; });
    std::vector<RECT> moved;
    for (const auto& [bounds, place] : buttons) {
        const bool besideMoved = std::ranges::any_of(moved, [&](const RECT& right) {
            return right.top == place.top && right.left >= place.right && right.left - place.right <= units.bottom;
        });
        if (reachesMargin(place) || besideMoved) {
            moved.push_back(place);
            ::OffsetRect(bounds, widening, 0);
        }
    }
}

// The headings of a FLAG_EXPLANATION stand out from the texts below them.
void CPage::CreateExplanationHeadings()
{
    const std::pair<int, const wchar_t*> headings[] = {{IDC_IMPLICATIONS_TITLE, L"IDC_ILABELXIMP"},
                                                       {IDC_RESOLUTION_TITLE, L"IDC_ILABELXPOSSSOL"}};
    for (const auto& [id, captionKey] : headings)
        if (Item(id).Exists())
            CGlobalSupport::CreateHeading(*this, id, captionKey);
}

std::wstring CPage::Caption(const std::wstring& keys) const
{
    if (keys.starts_with(L'='))
        return keys.substr(1);
    return keys.empty() ? keys : Text(keys.substr(0, keys.find(L'|')));
}

std::wstring CPage::ItemCaption(const wchar_t* text) const
{
    return Caption(text);
}

void CPage::TranslateItem(win::CWindow item)
{
    const std::wstring keys = item.Text();
    if (keys.empty())
        return;
    item.SetText(Caption(keys));
    SetTipOf(item.Handle(), keys);
}

void CPage::SetTipOf(HWND item, std::wstring_view keys)
{
    if (const auto bar = keys.find(L'|'); bar != keys.npos && !keys.starts_with(L'='))
        SetTooltip(item, Text(std::wstring(keys.substr(bar + 1))));
}

namespace {

bool IsOfClass(HWND window, const wchar_t* className)
{
    return window && ::_wcsicmp(win::CWindow(window).ClassName().c_str(), className) == 0;
}

} // namespace

win::Result CPage::OnMessage(const win::Message& message)
{
    if (message.id == ControlMessage::QueryPageState())
        return QueryState();
    // A click whose button went grey as it took the focus, as when the entry that it left refused what it held, is no
    // click: the button did not offer itself for what the page then showed.
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED && message.lParam != 0) {
        const HWND button = reinterpret_cast<HWND>(message.lParam);
        if (::GetParent(button) == Handle() && !::IsWindowEnabled(button))
            return 0;
    }
    // The dialog manager makes Enter in an entry the page's IDOK; the entry's owner hears it from the entry.
    if (message.id == WM_COMMAND && message.wParam == IDOK) {
        const HWND focus = ::GetFocus();
        if (IsOfClass(focus, WC_EDITW) && ::IsChild(Handle(), focus)) {
            ::SendMessageW(::GetParent(focus), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(focus), win::kEnterPressed),
                           reinterpret_cast<LPARAM>(focus));
            return 0;
        }
    }
    return CApplicationViewBase::OnMessage(message);
}

unsigned CPage::QueryState() const
{
    return PageState::kPage | (m_openQuestions.empty() ? 0 : PageState::kAsking);
}

void CPage::Follow(const void* owner, std::vector<ParameterId> ids, Callback refresh)
{
    m_followers.insert_or_assign(owner, Follower{std::move(ids), std::move(refresh)});
}

void CPage::OnEditModelChanged(const std::wstring& item)
{
    CApplicationViewBase::OnEditModelChanged(item);
    RunFollowers(&item);
}

void CPage::RunFollowers(const std::wstring* changed)
{
    // A refresh may follow anew, or stop following. The item is the parameter's number as the DTM writes it.
    std::vector<Callback> refreshes;
    for (const auto& [owner, follower] : m_followers) {
        if (!changed ||
            std::ranges::any_of(follower.ids, [&](ParameterId id) { return std::to_wstring(id) == *changed; }))
            refreshes.push_back(follower.refresh);
    }
    for (const Callback& refresh : refreshes)
        refresh();
}

void CPage::OnActivate()
{
    CApplicationViewBase::OnActivate();
    ShowTitle();
    // A page shown again heard nothing while it was hidden: what its fields show from the model may be old.
    RunFollowers(nullptr);
}

void CPage::ShowTitle(const std::wstring& addition) const
{
    const std::wstring title = Text(m_titleKey);
    GetController()->GetStatusArea()->SetStatusText(addition.empty() ? title
                                                    : title.empty()  ? addition
                                                                     : title + L": " + addition);
}

void CPage::OnDeactivate()
{
    StopTimer(kTickTimer);
    m_openQuestions.clear();
    HidePanes(false);
    const ViewId view = GetController()->GetCurrentViewId();
    CApplicationViewBase::OnDeactivate();
    if (IsFreedWhenLeft())
        m_support.SendModeCommand(ItemName::kFreeWindow, std::to_wstring(static_cast<int>(view)));
}

void CPage::SetItemTextAndTip(int id, const std::wstring& captionKey, const std::wstring& tipKey)
{
    SetItemTip(id, tipKey);
    SetStaticText(id, captionKey);
}

void CPage::SetItemTip(int id, const std::wstring& tipKey)
{
    if (!tipKey.empty())
        SetTooltip(Item(id).Handle(), Text(tipKey));
}

void CPage::ShowNumber(int id, double value, int decimals) const
{
    Item(id).SetText(CGlobalSupport::FormatNumber(value, decimals));
}

void CPage::Blank(const win::CWindow& item)
{
    item.SetText({});
}

void CPage::EnableItems(std::initializer_list<int> ids, bool enable) const
{
    for (const int id : ids)
        Item(id).Enable(enable);
}

void CPage::SetProgressRange(int id, int low, int high) const
{
    Item(id).Send(PBM_SETRANGE32, low, high);
}

void CPage::SetProgressPos(int id, int position) const
{
    Item(id).Send(PBM_SETPOS, position);
}

void CPage::OpenDialog(const wchar_t* itemName, const std::wstring& text, NotificationId answeredBy,
                       std::function<void(DialogAnswer)> onAnswer)
{
    m_openQuestions.push_back({answeredBy, std::move(onAnswer)});
    // The retry question covers whatever the DTM stops trying to deliver while it is open.
    const bool retry = answeredBy == Notification::CommunicationDialogAnswered;
    if (retry)
        m_support.Restores().OnRetryQuestion(true);
    if (!m_support.SendModeCommand(itemName, text)) {
        if (retry)
            m_support.Restores().OnRetryQuestion(false);
        CPage::OnDialogResult(answeredBy, {});
    }
}

void CPage::OnDialogResult(NotificationId id, const std::wstring& text)
{
    // A write that fails, whichever window's, puts back into the model what it had put there, and the DTM tells no
    // window which values those were; it tells every window of the failure, after them.
    if (id == Notification::CommunicationError || id == Notification::ResponseCode)
        RunFollowers(nullptr);
    // The DTM tells every control of every answer.
    if (const auto question = std::ranges::find(m_openQuestions, id, &OpenQuestion::answeredBy);
        question != m_openQuestions.end()) {
        const auto onAnswer = std::move(question->onAnswer);
        m_openQuestions.erase(question);
        onAnswer(static_cast<DialogAnswer>(TextToULong(text)));
    }
}

void CPage::Ask(const std::wstring& question, Callback onYes, Callback onNo)
{
    OnQuestion(true);
    m_support.SendModeCommand(ItemName::kSetTitle, m_support.state.deviceTag);
    OpenDialog(ItemName::kUserDialog, question, Notification::DialogAnswered,
               [this, onYes = std::move(onYes), onNo = std::move(onNo)](DialogAnswer answer) {
                   OnQuestion(false);
                   if (const Callback& callback = answer == DialogAnswer::Yes ? onYes : onNo)
                       callback();
               });
}

void CPage::Confirm(const std::wstring& message, Callback onClosed)
{
    OpenDialog(ItemName::kConfirmDialog, message, Notification::DialogAnswered, WhateverTheAnswer(std::move(onClosed)));
}

void CPage::ShowError(const std::wstring& message, Callback onClosed)
{
    OpenDialog(ItemName::kErrorDialog, message, Notification::ErrorDialogAnswered,
               WhateverTheAnswer(std::move(onClosed)));
}

void CPage::Inform(const std::wstring& message) const
{
    m_support.SendModeCommand(ItemName::kInformationDialog, message);
}

bool CPage::MayOpenDialogs() const
{
    if (GetController()->IsPrivateDialogEnabled())
        return true;
    Inform(Text(L"PRIVATE_DIALOGS_DISABLED"));
    return false;
}

// The dialog dispatches messages: the control may go offline and leave the page meanwhile, and what the page would
// then read into the model would wait there for a write that can no longer come.
std::optional<std::wstring> CPage::AskFileToOpen(const win::FileDialogOptions& options) const
{
    auto path = MayOpenDialogs() ? win::AskFileToOpen(Handle(), options) : std::nullopt;
    return IsActive() ? path : std::nullopt;
}

std::optional<std::wstring> CPage::AskFileToSave(win::FileDialogOptions options) const
{
    std::erase_if(options.fileName, [](wchar_t c) {
        return c < L' ' || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring::npos;
    });
    return MayOpenDialogs() ? win::AskFileToSave(Handle(), options) : std::nullopt;
}

bool CPage::ShowView(ViewId view) const
{
    return GetController()->GetNavigationArea()->SelectView(view);
}

bool CPage::CanShowView(ViewId view) const
{
    return GetController()->GetNavigationArea()->FindItem(view) != nullptr;
}

void CPage::HidePanes(bool hide)
{
    if (std::exchange(m_panesHidden, hide) == hide)
        return;
    GetController()->HideToolbar(hide);
    GetController()->HideNavigationPane(hide);
}
