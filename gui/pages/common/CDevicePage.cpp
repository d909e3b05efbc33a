#include "gui/pages/common/CDevicePage.h"

#include "common/CConversions.h"
#include "common/ControlMessages.h"
#include "common/ItemName.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/descriptors/IParameterDescription.h"
#include "gui/pages/common/Colours.h"
#include "platform/widgets/CLed.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/window/Guard.h"

#include <charconv>

namespace {

constexpr UINT kTickMilliseconds = 500;

struct StepRefused {
    std::wstring reason;
};

struct RequestNotTaken {};

/// What the positioner said, when the ResponseCodeInfo document tells of a refusal; else empty. The code goes with
/// its description, which the technician may look up, and alone for a code whose meaning the DTM does not know.
std::wstring RefusalIn(const std::wstring& responseCodeInfo, const CPage& page)
{
    const xml::Document info = LoadXmlDocument(responseCodeInfo);
    if (!info)
        return {};
    const std::wstring code = GetXmlNodeValue(info, L"//@responseCode");
    if (code.empty() || code == L"0")
        return {};
    const std::wstring description = GetXmlNodeValue(info, L"//@responseCodeDescription");
    const std::wstring number = page.Text(L"DTMRESPONSECODE") + L" " + code;
    return description.empty() ? number : description + L"\n" + number;
}

} // namespace

CDevicePage::CDevicePage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey)
    : CPage(support, dialogId, titleKey), m_machine(Guarded(&CDevicePage::Idle))
{
    MapTimer(kTickTimer, [this] { Tick(); });
}

void CDevicePage::OnWindowCreated()
{
    CPage::OnWindowCreated();
    if (Item(IDC_ILED_ALARM).Exists()) {
        m_alarmLed = &CGlobalSupport::CreateLedRound(*this, IDC_ILED_ALARM, L"IDC_ILED_ALARM");
        // Green would claim a health that nobody knows: until the device has told its status, and offline for good,
        // the lamp is the grey of what has not been read.
        m_alarmLed->SetColour(Colour::kDimGrey);
    }
}

void CDevicePage::OnActivate()
{
    CPage::OnActivate();
    m_stopped = false;
    m_failure = Failure::None;
    m_refusalHeard.clear();
    // Where the device would tell its state, a page without one says what it shows instead. No page reads anything
    // offline, neither the positioner nor the data set: its fields stay empty, but for what a file fills.
    if (!TalksToDevice() && Item(IDC_ALARM_DESCRIPTION).Exists())
        Item(IDC_ALARM_DESCRIPTION)
            .SetText(Text(LoadsFilesOffline() ? L"PAGE_WITHOUT_DEVICE_FILES" : L"PAGE_WITHOUT_DEVICE"));
    else if (TalksToDevice())
        ShowStatusUnread();
    // What the positioner did not take as the page was left is the page's again: it ends it itself, as its Abort does.
    if (m_end && TalksToDevice() && Support().Restores().TakeBack(*m_end))
        OnEndTakenBack();
    Reopen();
    StartTimer(kTickTimer, kTickMilliseconds);
    if (!TalksToDevice())
        MakeEntriesReadOnly();
}

// An edit is read-only rather than disabled, so that its text stays black and can be copied; lists and arrows have no
// such state.
void CDevicePage::MakeEntriesReadOnly() const
{
    for (HWND child = ::GetWindow(Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const win::CWindow item(child);
        if (KeepsEntryOffline(item.Id()))
            continue;
        const std::wstring type = item.ClassName();
        if (::lstrcmpiW(type.c_str(), WC_EDITW) == 0)
            item.Send(EM_SETREADONLY, TRUE);
        else if (::lstrcmpiW(type.c_str(), WC_COMBOBOXW) == 0 ||
                 dynamic_cast<const widgets::CSpinEdit*>(win::CWindowBase::FromHandle(child)))
            item.Enable(false);
    }
}

void CDevicePage::OnDeactivate()
{
    if (IsActive())
        win::Guard(Handle(), [this] { OnLeave(); });
    m_machine.Halt();
    CPage::OnDeactivate();
}

void CDevicePage::Reopen()
{
    m_statusCountdown = 1;
    m_machine.Restart(TalksToDevice() ? Guarded(&CDevicePage::Open) : nullptr);
}

void CDevicePage::Tick()
{
    // A step that shows a dialog lets the timer through.
    if (!IsActive() || std::exchange(m_ticking, true))
        return;
    win::Guard(Handle(), [this] {
        // A stopped page's clocks and blinking would pass for the positioner's.
        if (!m_stopped)
            OnTick();
        if (m_failure == Failure::ToReport)
            OfferRetry();
        else if (m_failure == Failure::None)
            m_machine.Tick();
    });
    m_ticking = false;
}

void CDevicePage::Idle()
{
    if (!TalksToDevice())
        return;
    if (--m_statusCountdown > 0)
        return Poll();
    m_statusCountdown = StatusInterval();
    ReadStatus();
}

void CDevicePage::ReadStatus()
{
    Send(ReadStatusParameters(), &CDevicePage::ShowStatus);
}

// A page shown again before it was let go is the same window: its header would show the last visit's status until the
// first status read of this one.
void CDevicePage::ShowStatusUnread() const
{
    for (const int id : {IDC_ALARM_DESCRIPTION, IDC_COMMAND_SOURCE}) {
        if (Item(id).Exists())
            Blank(Item(id));
    }
    if (m_alarmLed)
        m_alarmLed->SetColour(Colour::kDimGrey);
}

void CDevicePage::ShowStatus()
{
    Support().RefreshCommandSource();
    Support().RefreshAlarmStatus();
    Item(IDC_ALARM_DESCRIPTION).SetText(Support().AlarmStatusText());
    Item(IDC_COMMAND_SOURCE).SetText(Support().CommandSourceText());
    if (m_alarmLed)
        m_alarmLed->SetColour(Support().AlarmStatusColour());
    OnStatusRead();
}

CStepMachine::Step CDevicePage::Guarded(Step step)
{
    return [this, step = std::move(step)] { RunStep(step); };
}

void CDevicePage::RunStep(const Step& step)
{
    m_valuesBeforePuts.clear();
    try {
        step(*this);
    } catch (const StepRefused& refused) {
        TakeBackPuts();
        OnRefused();
        ShowError(refused.reason);
    } catch (const RequestNotTaken&) {
        TakeBackPuts();
        FailCommunication();
    } catch (...) {
        // Whatever it was, the page must neither carry on nor keep the user waiting.
        TakeBackPuts();
        FailCommunication();
        throw;
    }
}

void CDevicePage::Send(const DeviceRequest& request, Step onAnswer)
{
    SendAll({&request, 1}, std::move(onAnswer));
}

void CDevicePage::SendAll(std::span<const DeviceRequest> requests, Step onAnswer)
{
    if (TalksToDevice())
        Make(requests, Guarded(std::move(onAnswer)));
}

void CDevicePage::Post(const DeviceRequest& request)
{
    if (TalksToDevice())
        Make({&request, 1}, nullptr);
}

void CDevicePage::Make(std::span<const DeviceRequest> requests, CStepMachine::Step onAnswer)
{
    if (!IsActive() || !TryMake(requests, std::move(onAnswer)))
        throw RequestNotTaken();
}

bool CDevicePage::TryPost(const DeviceRequest& request)
{
    return TryMake({&request, 1}, nullptr);
}

// The machine knows the numbers before the DTM does: an end may come while a call is still under way, as it does to a
// window that calls the DTM from another apartment.
bool CDevicePage::TryMake(std::span<const DeviceRequest> requests, CStepMachine::Step onAnswer)
{
    std::vector<RequestNumber> numbers;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::optional<RequestNumber> number = Support().NewRequestNumber();
        if (!number) {
            for (const RequestNumber made : numbers)
                m_machine.Forget(made);
            return false;
        }
        m_machine.Made(*number);
        numbers.push_back(*number);
    }
    if (onAnswer)
        m_machine.Await(numbers, std::move(onAnswer));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!Support().RequestTransfer(numbers[i], requests[i].type, requests[i].argument)) {
            // What was taken before it stays the page's, whose failure fails the page.
            for (std::size_t left = i; left < numbers.size(); ++left)
                m_machine.Forget(numbers[left]);
            return false;
        }
    }
    return true;
}

void CDevicePage::Next(Step step)
{
    m_machine.Next(Guarded(std::move(step)));
}

CDevicePage::Step CDevicePage::Then(Step step)
{
    return [this, step = std::move(step)] { Next(step); };
}

void CDevicePage::Request(Step step)
{
    EndStop();
    m_machine.Request(Guarded(std::move(step)));
}

void CDevicePage::MapRequest(int id, Step step)
{
    MapClick(id, [this, step = std::move(step)] {
        EnableButtons(false);
        Request(step);
    });
}

bool CDevicePage::Checks(const std::function<void()>& check)
{
    try {
        check();
        return true;
    } catch (const StepRefused& refused) {
        ShowError(refused.reason);
        return false;
    }
}

void CDevicePage::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE}, enable);
}

void CDevicePage::Put(ParameterId id, const std::wstring& value)
{
    const IParameterDescription& before = Support().GetDescription(id);
    // Many parameters have no label of their own: their description is what names them on the pages. A description
    // is a sentence, with its full stop, and the reason follows it on a line of its own.
    const std::wstring label = !before.GetLabel().empty() ? before.GetLabel() : before.GetTooltip();
    m_valuesBeforePuts.push_back({id, before.GetValue()});
    if (const auto reason = Support().SetEngineeringValue(id, value)) {
        const std::wstring written = WrittenSoFar();
        const wchar_t* join = label.ends_with(L'.') ? L"\n" : L": ";
        Refuse((written.empty() ? Text(L"VALUE_REFUSED") : written) + L"\n\n" + label + join + *reason);
    }
}

void CDevicePage::Put(ParameterId id, double value)
{
    Put(id, NumberText(value));
}

std::wstring CDevicePage::NumberText(double value)
{
    char text[400];
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed).ptr};
}

DeviceRequest CDevicePage::PutAndWrite(const std::vector<ParameterValue>& values)
{
    for (const auto& [id, value] : values) {
        if (!value.empty())
            Put(id, value);
    }
    return WriteValues(values);
}

DeviceRequest CDevicePage::PutBack(const CRestoringWrites::Restore& restore)
{
    return PutAndWrite(CRestoringWrites::NormalValues(restore));
}

void CDevicePage::Refuse(std::wstring reason)
{
    throw StepRefused{std::move(reason)};
}

// Left in the model, these values would go out with the next command that happens to carry them.
void CDevicePage::TakeBackPuts()
{
    for (; !m_valuesBeforePuts.empty(); m_valuesBeforePuts.pop_back()) {
        const auto& [id, value] = m_valuesBeforePuts.back();
        static_cast<void>(Support().SetEngineeringValue(id, value));
    }
}

void CDevicePage::OnQuestion(bool open)
{
    open ? m_machine.Hold() : m_machine.Release();
}

// The DTM tells the window of the failure and the end of each request of its own; a page acts only on those that it
// made. A parameter that arrives says nothing of whose request brought it. A request's failure comes right after the
// 550 or 551 that tells every window why it failed, so only a refusal told by the notification just before is its
// reason: a failure that follows anything else did not come from the positioner's answer.
void CDevicePage::OnDialogResult(NotificationId id, const std::wstring& text)
{
    const std::wstring refusal =
        std::exchange(m_refusalHeard, id == Notification::ResponseCode ? RefusalIn(text, *this) : std::wstring());
    if (id == Notification::RequestFailed && m_machine.HasMade(ParseRequestNumber(text).value_or(0)))
        Fail(refusal);
    else if (id == Notification::RequestEnded)
        m_machine.OnEnded(ParseRequestNumber(text).value_or(0));
    CPage::OnDialogResult(id, text);
}

void CDevicePage::Fail(std::wstring refusal)
{
    if (!IsActive() || !TalksToDevice() || m_failure != Failure::None)
        return;
    m_refusal = std::move(refusal);
    // While the frame takes the channel back nothing has failed, and there is nothing to retry: the page stands still
    // until the control goes offline and removes it.
    m_failure = Support().state.releasingCommunication ? Failure::Reported : Failure::ToReport;
    m_machine.Halt();
    OnCommunicationError();
}

void CDevicePage::OfferRetry()
{
    m_failure = Failure::Reported;
    // The channel may have begun to go since the failure; a retry would be offered on nothing.
    if (Support().state.releasingCommunication)
        return;
    static_cast<void>(Support().RequestTransfer(RequestType::Nothing));
    // A technician checks the line after a failed exchange; a refusal names what the positioner said instead.
    const std::wstring what = m_refusal.empty() ? Text(L"DTMCOMMERR") : Text(L"DTMDEVICEREFUSED") + L"\n\n" + m_refusal;
    const std::wstring written = WrittenSoFar();
    OpenDialog(ItemName::kCommunicationErrorDialog,
               what + L"\n\n" + (written.empty() ? L"" : written + L"\n\n") + Text(L"DTMCOMMRETRY"),
               Notification::CommunicationDialogAnswered, [this](DialogAnswer answer) { OnRetryAnswer(answer); });
}

void CDevicePage::OnRetryAnswer(DialogAnswer answer)
{
    m_failure = Failure::None;
    if (answer != DialogAnswer::Yes) {
        HidePanes(false);
        ShowStopped();
        OnRetryDeclined();
    } else if (IsSynchronised()) {
        OnRetry();
    } else {
        Reopen();
    }
}

// What the page shows stays as it was last read, under the header that says so; only what would pass for the
// positioner's present state goes: its status, its command source and the lamps. A flag legend is no reading.
void CDevicePage::ShowStopped()
{
    m_stopped = true;
    const std::wstring stopped = Text(L"PAGE_STOPPED");
    if (Item(IDC_ALARM_DESCRIPTION).Exists())
        Item(IDC_ALARM_DESCRIPTION).SetText(stopped);
    if (Item(IDC_COMMAND_SOURCE).Exists())
        Blank(Item(IDC_COMMAND_SOURCE));
    for (HWND child = ::GetWindow(Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (auto* lamp = dynamic_cast<widgets::CLed*>(win::CWindowBase::FromHandle(child));
            lamp && win::CWindow(child).Id() != IDC_LEGEND_LED)
            lamp->SetColour(Colour::kDimGrey);
    }
    // Pages without the header say it too, and the status bar has room for the whole of it.
    ShowTitle(Text(L"PAGE_STOPPED_HOW"));
}

// The user's step reads again what the page shows; until its status read the header shows nothing.
void CDevicePage::EndStop()
{
    if (!std::exchange(m_stopped, false))
        return;
    ShowStatusUnread();
    ShowTitle();
}

unsigned CDevicePage::QueryState() const
{
    const bool busy = m_failure == Failure::ToReport || m_machine.IsBusy();
    return CPage::QueryState() | (m_machine.IsWaiting() ? PageState::kWaiting : 0) | (busy ? PageState::kBusy : 0);
}
