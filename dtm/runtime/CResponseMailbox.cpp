#include "dtm/runtime/CResponseMailbox.h"

#include "dtm/runtime/MessagePump.h"

#include <algorithm>

void CResponseMailbox::SetEnabled(bool enabled)
{
    CAutoLock lock(m_lock);
    m_enabled = enabled;
    if (enabled)
        m_disabledEvent.Reset();
    else
        m_disabledEvent.Set();
}

void CResponseMailbox::SetPumpMessages(bool pump)
{
    CAutoLock lock(m_lock);
    m_pumpMessages = pump;
}

CResponseMailbox::Result CResponseMailbox::WaitForResponse(CCommunicationResponse& expected, DWORD milliseconds)
{
    CAutoLock arming(m_lock);
    if (TakeEarlyResponse(expected))
        return Result::Received;
    if (m_armed)
        return Result::AlreadyWaiting;
    m_armed = &expected;
    m_delivered = false;
    m_responseEvent.Reset();
    const bool pump = m_pumpMessages;
    arming.Unlock();

    const HANDLE events[] = {m_disabledEvent.Get(), m_responseEvent.Get()};
    const DWORD outcome = pump ? WaitWithMessagePump(events, false, milliseconds)
                               : WaitForMultipleObjects(std::size(events), events, FALSE, milliseconds);

    // Only the waiter disarms, and a response that arrived just as the time ran out still counts.
    CAutoLock disarming(m_lock);
    m_armed = nullptr;
    if (!m_enabled)
        return Result::Disabled;
    if (m_delivered)
        return Result::Received;
    return outcome == WAIT_TIMEOUT ? Result::Timeout : Result::Disabled;
}

bool CResponseMailbox::PostResponse(CCommunicationResponse response)
{
    CAutoLock lock(m_lock);
    if (!m_enabled)
        return false;
    if (m_armed && !m_delivered && response.Matches(*m_armed)) {
        *m_armed = std::move(response);
        m_delivered = true;
        m_responseEvent.Set();
    } else {
        m_early.push_back(std::move(response));
    }
    return true;
}

void CResponseMailbox::RemoveEarlyResponse(const std::wstring& invokeId)
{
    CCommunicationResponse unwanted;
    unwanted.SetInvokeId(invokeId);
    CAutoLock lock(m_lock);
    TakeEarlyResponse(unwanted);
}

void CResponseMailbox::Clear()
{
    CAutoLock lock(m_lock);
    m_early.clear();
}

bool CResponseMailbox::TakeEarlyResponse(CCommunicationResponse& expected)
{
    const auto found = std::ranges::find_if(m_early, [&](const auto& early) { return early.Matches(expected); });
    if (found == m_early.end())
        return false;
    expected = std::move(*found);
    m_early.erase(found);
    return true;
}
