#include "gui/pages/common/CRestoringWrites.h"

#include "common/CConversions.h"
#include "common/xml/Document.h"
#include "gui/pages/common/CGlobalSupport.h"

#include <algorithm>

namespace {

constexpr wchar_t kStateAttribute[] = L"state";
constexpr wchar_t kOnline[] = L"Online";

} // namespace

void CRestoringWrites::Hand(const Restore& restore)
{
    Pending& pending = Replace(restore, State::Sent, false);
    Send(pending);
    // No answer will come to ask about.
    if (pending.state == State::Refused)
        TellStillOn();
}

std::vector<OwedWrite> CRestoringWrites::TakeAll()
{
    std::vector<OwedWrite> owed;
    for (const Pending& pending : std::exchange(m_pending, {})) {
        OwedWrite write{.modeKey = pending.restore.modeEnd.key,
                        .modeValue = pending.restore.modeEnd.value,
                        .stillOnKey = pending.restore.stillOnKey,
                        .told = pending.told};
        for (const ParameterValue& value : pending.restore.values)
            write.values.push_back({value.id, value.value});
        owed.push_back(std::move(write));
    }
    return owed;
}

void CRestoringWrites::TakeOver(const std::vector<OwedWrite>& owed, bool connected)
{
    for (const OwedWrite& write : owed) {
        Restore restore{.modeEnd = {write.modeKey, write.modeValue}, .stillOnKey = write.stillOnKey};
        for (const OwedWrite::Value& value : write.values)
            restore.values.push_back({value.id, value.value});
        Pending& pending = Replace(restore, State::Waiting, write.told);
        if (connected)
            Send(pending);
    }
    // A refusal needs a word only for what nobody has heard of yet.
    if (std::ranges::any_of(m_pending, [](const Pending& pending) { return pending.state == State::Refused; }))
        TellStillOn();
}

void CRestoringWrites::OnWrite(RequestType type, const std::wstring& argument)
{
    if (m_pending.empty())
        return;
    std::vector<OwedWrite::Value> written;
    try {
        written = OwedWrite::WrittenBy(type, argument);
    } catch (const std::exception&) {
        return; // the DTM refuses what it cannot read either
    }
    std::erase_if(m_pending, [&](const Pending& pending) {
        for (const ParameterValue& normal : pending.restore.values) {
            for (const OwedWrite::Value& write : written) {
                if (write.id != normal.id)
                    continue;
                const std::optional<std::wstring> value = WrittenValue(write.id, write.value);
                if (value && !IsSameNumber(*value, normal.value)) {
                    EndMode(pending);
                    return true;
                }
            }
        }
        return false;
    });
}

std::optional<std::wstring> CRestoringWrites::WrittenValue(ParameterId parameter, const std::wstring& value) const
{
    if (!value.empty())
        return value;
    try {
        return m_support.GetNumericText(parameter);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void CRestoringWrites::EndMode(const Pending& pending)
{
    if (const ModeEnd& mode = pending.restore.modeEnd; !mode.key.empty())
        m_support.SendModeCommand(mode.key, mode.value);
}

// The user has heard of a write that this one replaces, and so of this one.
CRestoringWrites::Pending& CRestoringWrites::Replace(const Restore& restore, State state, bool told)
{
    std::erase_if(m_pending, [&](const Pending& pending) {
        const bool replaced =
            std::ranges::any_of(restore.values, [&](const ParameterValue& value) { return Holds(pending, value.id); });
        told = told || (replaced && pending.told);
        return replaced;
    });
    return m_pending.emplace_back(Pending{restore, state, std::vector<bool>(restore.values.size(), false), told});
}

bool CRestoringWrites::TakeBack(ParameterId parameter)
{
    return std::erase_if(m_pending, [&](const Pending& pending) { return Holds(pending, parameter); }) > 0;
}

std::optional<std::vector<ParameterValue>> CRestoringWrites::Owed(ParameterId parameter) const
{
    const auto pending = std::ranges::find_if(m_pending, [&](const Pending& each) { return Holds(each, parameter); });
    return pending == m_pending.end() ? std::nullopt : std::optional(pending->restore.values);
}

bool CRestoringWrites::Holds(const Pending& pending, ParameterId parameter)
{
    return std::ranges::any_of(pending.restore.values,
                               [&](const ParameterValue& value) { return value.id == parameter; });
}

// The mode stays on until then, so that a release of the channel still puts the positioner back.
void CRestoringWrites::Send(Pending& pending)
{
    const DeviceRequest write = WriteValues(pending.restore.values);
    pending.state = m_support.RequestRestore(write.type, write.argument) ? State::Sent : State::Refused;
}

void CRestoringWrites::SendAgain()
{
    for (Pending& pending : m_pending) {
        if (pending.state != State::Sent)
            Send(pending);
    }
}

void CRestoringWrites::OnNotification(NotificationId id, const std::wstring& text)
{
    if (m_pending.empty())
        return;
    if (id == Notification::ParameterChanged)
        return OnParameterChanged(CConversions::to_int(text));
    // A connection that the channel broke off is made again by the next request, of any page or of the DTM itself:
    // what was lost with the old one goes out on the new one, once for each connection.
    if (id == Notification::DtmInfoChanged) {
        if (const xml::Document info = xml::Document::TryParse(text);
            info && info.Root().Attribute(kStateAttribute) == kOnline)
            SendAgain();
        return;
    }
    // The DTM puts back what its modes still say as it gives up the channel, and the control sends those no more. A
    // setting of which the DTM keeps no mode stays owed for the next connection, and once the channel has gone the
    // user hears of it: nothing else will put it back.
    if (id == Notification::ReleasingCommunication)
        return ForgetWhatTheDtmPutsBack();
    if (id == Notification::OnlineStateChanged &&
        text == std::to_wstring(static_cast<int>(OnlineChange::CommunicationReleased))) {
        ForgetWhatTheDtmPutsBack();
        for (Pending& pending : m_pending)
            pending.state = State::Refused;
        return TellStillOn(true);
    }
    // Which request failed nobody says; a write that may have been lost is taken for lost. Sending it again does no
    // harm, and an answer that comes after all still settles it.
    const bool failed =
        id == Notification::CommunicationError ||
        (id == Notification::ResponseCode && xml::Document::Parse(text).Root().Attribute(L"responseCode") != L"0");
    if (!failed)
        return;
    for (Pending& pending : m_pending) {
        if (pending.state == State::Sent)
            pending.state = State::Refused;
    }
}

void CRestoringWrites::ForgetWhatTheDtmPutsBack()
{
    std::erase_if(m_pending, [](const Pending& pending) { return !pending.restore.modeEnd.key.empty(); });
}

void CRestoringWrites::OnParameterChanged(ParameterId changed)
{
    std::erase_if(m_pending, [&](Pending& pending) {
        const std::vector<ParameterValue>& values = pending.restore.values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].id == changed)
                pending.arrived[i] = HasArrivedNormal(changed, values[i].value);
        }
        if (!Holds(pending, changed) || !std::ranges::all_of(pending.arrived, std::identity{}))
            return false;
        EndMode(pending);
        return true;
    });
}

bool CRestoringWrites::HasArrivedNormal(ParameterId parameter, const std::wstring& normal) const
{
    try {
        return IsSameNumber(m_support.GetNumericText(parameter), normal);
    } catch (const std::exception&) {
        return false;
    }
}

bool CRestoringWrites::ClaimRefusal()
{
    bool claimed = false;
    for (Pending& pending : m_pending) {
        if (pending.state == State::Refused) {
            pending.state = State::Claimed;
            claimed = true;
        }
    }
    return claimed;
}

void CRestoringWrites::OnRetryAnswer(bool retry)
{
    if (!retry)
        return TellStillOn();
    SendAgain();
    if (std::ranges::any_of(m_pending, [](const Pending& pending) { return pending.state == State::Refused; }))
        TellStillOn();
}

void CRestoringWrites::TellStillOn(bool channelGone)
{
    std::wstring message;
    for (Pending& pending : m_pending) {
        if (pending.state != State::Refused && pending.state != State::Claimed)
            continue;
        pending.state = State::Waiting;
        if (!std::exchange(pending.told, true))
            message += (message.empty() ? L"" : L"\n\n") + m_support.Text(pending.restore.stillOnKey);
    }
    // A channel that is being taken back is no failure: the DTM puts back what its modes say on release.
    if (!message.empty() && (channelGone || !m_support.state.releasingCommunication))
        m_support.SendModeCommand(ItemName::kInformationDialog, message);
}
