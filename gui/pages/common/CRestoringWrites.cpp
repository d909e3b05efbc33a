#include "gui/pages/common/CRestoringWrites.h"

#include "common/ItemName.h"
#include "common/xml/Document.h"
#include "gui/pages/common/CGlobalSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr wchar_t kStateAttribute[] = L"state";
constexpr wchar_t kOnline[] = L"Online";

} // namespace

void CRestoringWrites::Hand(const Restore& restore)
{
    const OwedWriteKind& kind = OwedWriteKind::Of(restore.kind);
    std::vector<OwedWrite::Value> given;
    for (const ParameterValue& value : restore.given)
        given.push_back({value.id, value.value});
    const OwedWrite write = kind.Owe(given);
    // The DTM would refuse it, and nobody would hear of it.
    if (write.values.size() != kind.parameters.size())
        throw std::invalid_argument("An owed write without each value that the page gives");
    const bool sent = m_support.AskItem(ItemName::kHandOwedWrites, OwedWrite::Write({write}));
    if (restore.kind == OwedWriteKind::Id::StrokeCalibration)
        m_support.OnCalibrationStopHanded();
    Follow(sent ? State::Sent : State::Refused, true);
    // No answer will come to ask about.
    if (!sent)
        TellStillOn();
}

void CRestoringWrites::Refresh()
{
    Follow(State::Waiting);
}

std::vector<OwedWrite> CRestoringWrites::Kept() const
{
    try {
        return OwedWrite::Read(m_support.GetItemText(ItemName::kOwedWrites));
    } catch (const std::exception&) {
        return {}; // a DTM that keeps nothing answers no document
    }
}

void CRestoringWrites::Follow(State stateOfNew, bool own)
{
    const std::vector<OwedWrite> kept = Kept();
    std::erase_if(m_pending, [&](const Pending& pending) {
        return std::ranges::none_of(kept, [&](const OwedWrite& write) { return write.id == pending.id; });
    });
    for (const OwedWrite& write : kept) {
        const auto pending = std::ranges::find(m_pending, write.id, &Pending::id);
        if (pending == m_pending.end())
            m_pending.push_back({write.id, write.onItsWay ? State::Sent : stateOfNew, own});
        else if (pending->state == State::Sent && !write.onItsWay)
            pending->state = State::Refused;
    }
}

bool CRestoringWrites::TakeBack(ParameterId parameter)
{
    const bool taken = m_support.AskItem(ItemName::kTakeBackOwedWrite, std::to_wstring(parameter));
    Follow(State::Waiting);
    return taken;
}

std::optional<std::vector<ParameterValue>> CRestoringWrites::Owed(ParameterId parameter) const
{
    for (const OwedWrite& write : Kept()) {
        if (!write.Holds(parameter))
            continue;
        std::vector<ParameterValue> values;
        for (const OwedWrite::Value& value : write.values)
            values.push_back({value.id, value.value});
        return values;
    }
    return std::nullopt;
}

void CRestoringWrites::MarkSent(bool sent)
{
    for (Pending& pending : m_pending) {
        if (pending.state != State::Sent)
            pending.state = sent ? State::Sent : State::Refused;
    }
}

void CRestoringWrites::OnNotification(NotificationId id, const std::wstring& text)
{
    if (id == Notification::OwedWritesChanged)
        return Follow(State::Waiting);
    if (m_pending.empty())
        return;
    // A connection that the channel broke off is made again by the next request, of any page or of the DTM itself:
    // the DTM sends what is owed on each new connection.
    if (id == Notification::DtmInfoChanged) {
        if (const xml::Document info = xml::Document::TryParse(text);
            info && info.Root().Attribute(kStateAttribute) == kOnline)
            MarkSent(true);
        return;
    }
    // The DTM has sent what is owed as it gave up the channel: what the positioner did not take stays owed for the
    // next connection, and now that the channel has gone the user hears of it.
    if (id == Notification::OnlineStateChanged &&
        text == std::to_wstring(static_cast<int>(OnlineChange::CommunicationReleased))) {
        Follow(State::Refused);
        for (Pending& pending : m_pending)
            pending.state = State::Refused;
        return TellStillOn(true);
    }
    // Which request failed nobody says at once; a write that may have been lost is taken for lost, until the DTM tells
    // otherwise. An answer that comes after all still settles it.
    const bool failed =
        id == Notification::CommunicationError ||
        (id == Notification::ResponseCode && xml::Document::Parse(text).Root().Attribute(L"responseCode") != L"0");
    if (!failed)
        return;
    for (Pending& pending : m_pending) {
        if (pending.own && pending.state == State::Sent)
            pending.state = State::Refused;
    }
}

bool CRestoringWrites::ClaimRefusal()
{
    bool claimed = false;
    for (Pending& pending : m_pending) {
        if (pending.own && pending.state == State::Refused) {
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
    MarkSent(m_support.AskItem(ItemName::kSendOwedWrites));
    if (std::ranges::any_of(m_pending, [](const Pending& pending) { return pending.state == State::Refused; }))
        TellStillOn();
}

void CRestoringWrites::TellStillOn(bool channelGone)
{
    // A channel that is being taken back is no failure: what the release does not deliver is told once it has gone.
    const bool hold = !channelGone && m_support.state.releasingCommunication;
    const std::vector<OwedWrite> kept = hold ? std::vector<OwedWrite>() : Kept();
    std::wstring message;
    for (Pending& pending : m_pending) {
        if (pending.state != State::Refused && pending.state != State::Claimed)
            continue;
        pending.state = State::Waiting;
        const auto write = std::ranges::find(kept, pending.id, &OwedWrite::id);
        if (write == kept.end() || write->stillOnKey.empty())
            continue;
        // The first window to ask tells; the user hears of each write once, from whichever window.
        if (m_support.AskItem(ItemName::kTellOwedWrite, std::to_wstring(pending.id)))
            message += (message.empty() ? L"" : L"\n\n") + m_support.Text(write->stillOnKey);
    }
    if (!message.empty())
        m_support.SendModeCommand(ItemName::kInformationDialog, message);
}
