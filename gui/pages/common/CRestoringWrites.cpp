#include "gui/pages/common/CRestoringWrites.h"

#include "common/ItemName.h"
#include "common/xml/Document.h"
#include "gui/pages/common/CGlobalSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

OwedWrite Owe(const CRestoringWrites::Restore& restore)
{
    std::vector<OwedWrite::Value> given;
    for (const ParameterValue& value : restore.given)
        given.push_back({value.id, value.value});
    return OwedWriteKind::Of(restore.kind).Owe(given);
}

} // namespace

std::vector<ParameterValue> CRestoringWrites::NormalValues(const Restore& restore)
{
    std::vector<ParameterValue> values;
    for (const OwedWrite::Value& value : Owe(restore).values)
        values.push_back({value.id, value.value});
    return values;
}

void CRestoringWrites::Hand(const Restore& restore)
{
    const OwedWrite write = Owe(restore);
    // The DTM would refuse it, and nobody would hear of it.
    if (write.values.size() != OwedWriteKind::Of(restore.kind).parameters.size())
        throw std::invalid_argument("An owed write without each value that the page gives");
    static_cast<void>(m_support.AskItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
    // What the DTM could not queue is not on its way, and nothing will answer for it.
    TellStillOn();
}

void CRestoringWrites::Refresh()
{
    TellStillOn();
}

std::vector<OwedWrite> CRestoringWrites::Kept() const
{
    try {
        return OwedWrite::Read(m_support.GetItemText(ItemName::kOwedWrites));
    } catch (const std::exception&) {
        return {}; // a DTM that keeps nothing answers no document
    }
}

bool CRestoringWrites::TakeBack(ParameterId parameter)
{
    return m_support.AskItem(ItemName::kTakeBackOwedWrite, std::to_wstring(parameter));
}

bool CRestoringWrites::TakeBack(OwedWriteKind::Id kind)
{
    bool taken = false;
    for (const OwedWriteKind::Parameter& parameter : OwedWriteKind::Of(kind).parameters)
        taken = TakeBack(parameter.id) || taken;
    return taken;
}

std::optional<CRestoringWrites::OwedValues> CRestoringWrites::Owed(OwedWriteKind::Id kind) const
{
    // What the user's write has settled of a write is no longer part of it.
    const auto& parameters = OwedWriteKind::Of(kind).parameters;
    for (const OwedWrite& write : Kept()) {
        if (std::ranges::none_of(parameters,
                                 [&](const OwedWriteKind::Parameter& each) { return write.Holds(each.id); }))
            continue;
        OwedValues owed{.waits = write.waits};
        for (const OwedWrite::Value& value : write.values)
            owed.values.push_back({value.id, value.value});
        return owed;
    }
    return std::nullopt;
}

void CRestoringWrites::OnNotification(NotificationId id, const std::wstring& text)
{
    if (id == Notification::OwedWritesChanged)
        return TellStillOn();
    // What the release could not deliver stays owed for the next connection; now that the channel has gone the user
    // hears of it.
    if (id == Notification::OnlineStateChanged &&
        text == std::to_wstring(static_cast<int>(OnlineChange::CommunicationReleased)))
        return TellStillOn(true);
    if (id == Notification::CommunicationDialogAnswered && m_retryAsked)
        OnRetryAnswer(text == std::to_wstring(static_cast<int>(DialogAnswer::Yes)));
}

void CRestoringWrites::OnRetryQuestion(bool open)
{
    m_retryAsked = open;
    if (!open)
        TellStillOn();
}

void CRestoringWrites::OnRetryAnswer(bool retry)
{
    m_retryAsked = false;
    if (retry)
        static_cast<void>(m_support.AskItem(ItemName::kSendOwedWrites));
    TellStillOn();
}

void CRestoringWrites::TellStillOn(bool channelGone)
{
    // A channel that is being taken back is no failure: what the release does not deliver is told once it has gone.
    if (m_retryAsked || (!channelGone && m_support.state.releasingCommunication))
        return;
    std::wstring message;
    for (const OwedWrite& write : Kept()) {
        // The first window to ask tells; the user hears of each write once, from whichever window.
        if (write.AwaitsTelling() && m_support.AskItem(ItemName::kTellOwedWrite, std::to_wstring(write.id)))
            message += (message.empty() ? L"" : L"\n\n") + m_support.Text(write.stillOnKey);
    }
    if (!message.empty())
        m_support.SendModeCommand(ItemName::kInformationDialog, message);
}
