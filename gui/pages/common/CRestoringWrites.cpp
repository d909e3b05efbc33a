#include "gui/pages/common/CRestoringWrites.h"

#include "common/CConversions.h"
#include "common/ItemName.h"
#include "common/xml/Document.h"
#include "gui/pages/common/CGlobalSupport.h"
#include "gui/pages/common/DeviceRequest.h"

#include <algorithm>

void CRestoringWrites::Hand(const Restore& restore)
{
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.restore.parameter == restore.parameter; });
    Send(m_pending.emplace_back(Pending{restore, State::Sent}));
    // No answer will come to ask about.
    if (m_pending.back().state == State::Refused)
        TellStillOn();
}

bool CRestoringWrites::TakeBack(ParameterId parameter)
{
    return std::erase_if(m_pending, [&](const Pending& pending) { return pending.restore.parameter == parameter; }) > 0;
}

// The mode stays on until then, so that a release of the channel still puts the positioner back.
void CRestoringWrites::Send(Pending& pending)
{
    const Restore& restore = pending.restore;
    const DeviceRequest write = WriteValues({{restore.parameter, std::to_wstring(restore.normalValue)}});
    pending.state = m_support.RequestTransfer(write.type, write.argument) ? State::Sent : State::Refused;
}

void CRestoringWrites::OnNotification(NotificationId id, const std::wstring& text)
{
    if (m_pending.empty())
        return;
    if (id == Notification::ParameterChanged) {
        const ParameterId changed = CConversions::to_int(text);
        std::erase_if(m_pending, [&](const Pending& pending) {
            if (pending.restore.parameter != changed || !IsBackToNormal(pending.restore))
                return false;
            m_support.SendModeCommand(pending.restore.modeKey, ItemName::kOff);
            return true;
        });
        return;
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

bool CRestoringWrites::IsBackToNormal(const Restore& restore) const
{
    try {
        return m_support.GetUInt8Value(restore.parameter) == restore.normalValue;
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
    for (Pending& pending : m_pending) {
        if (pending.state != State::Sent)
            Send(pending);
    }
    if (std::ranges::any_of(m_pending, [](const Pending& pending) { return pending.state == State::Refused; }))
        TellStillOn();
}

void CRestoringWrites::TellStillOn()
{
    std::wstring message;
    for (Pending& pending : m_pending) {
        if (pending.state == State::Refused || pending.state == State::Claimed) {
            pending.state = State::Told;
            message += (message.empty() ? L"" : L"\n\n") + m_support.Text(pending.restore.stillOnKey);
        }
    }
    // A channel that is being taken back is no failure: the DTM puts back what its modes say on release.
    if (!message.empty() && !m_support.state.releasingCommunication)
        m_support.SendModeCommand(ItemName::kInformationDialog, message);
}
