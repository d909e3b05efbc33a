/*
 * Passes audit events to the frame, at once or from a cache, and turns failures on the way into
 * log entries. Sending needs a started service and an open transaction; SwitchTransaction keeps
 * track of the latter, and EnsureAuditTransactionStarted tests it. Calls to the frame run inside
 * LogFailures, so their exceptions do not reach the caller.
 */
#include "dtm/device_model/services/CAuditService.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLanguageSupport.h"

bool CAuditService::StartAuditTransaction()
{
    return SwitchTransaction(true, L"Fail to start audit transaction.");
}

bool CAuditService::StopAuditTransaction()
{
    return SwitchTransaction(false, L"Fail to stop audit transaction.");
}

void CAuditService::LogAuditEvent(const std::wstring& event, bool cache)
{
    // Caching needs neither a started service nor a transaction; both are tested when the cache is
    // committed.
    if (cache) {
        CAutoLock lock(m_cacheLock);
        m_cache.push_back(event);
    } else {
        Send(event, L"Fail to log audit event.");
    }
}

void CAuditService::LogStandardAuditEvent(const std::wstring& event)
{
    Send(event, L"Fail to log standard audit event.");
}

void CAuditService::CommitCachedAuditEvents()
{
    constexpr const wchar_t* kFailure =
        L"Fail to commit cached audit trail event: service not started yet. They are discarded.";

    // The cache is emptied before any test, so events are not kept for another attempt: if the
    // service is stopped, no transaction is open or a signal throws, those not yet sent are lost.
    const std::vector<std::wstring> events = TakeCache();
    if (!m_started) {
        m_common.GetDeviceModelLogger().LogError(kFailure);
        return;
    }
    LogFailures(kFailure, [&] {
        EnsureAuditTransactionStarted();
        for (const std::wstring& event : events)
            m_frame.SignalAuditTrailEvent(event);
    });
}

bool CAuditService::SwitchTransaction(bool start, const wchar_t* failureMessage)
{
    bool accepted = false;
    if (m_started)
        LogFailures(failureMessage, [&] { accepted = m_frame.SignalAuditTrailTransaction(start); });
    // The flag follows the frame's consent: after a refusal or an exception a transaction that was
    // open still counts as open.
    if (accepted)
        m_inTransaction = start;
    return accepted;
}

void CAuditService::Send(const std::wstring& event, const wchar_t* failureMessage)
{
    if (!m_started) {
        m_common.GetDeviceModelLogger().LogError(L"Fail to log audit trail event: service not started yet.", event);
        return;
    }
    LogFailures(failureMessage, [&] {
        EnsureAuditTransactionStarted();
        m_frame.SignalAuditTrailEvent(event);
    });
}

void CAuditService::EnsureAuditTransactionStarted() const
{
    // Callers run this inside LogFailures, so the exception skips the sending and ends as a log
    // entry.
    if (!m_inTransaction)
        throw CBaseException(Here(), ErrorCode::NotSpecified, GetLanguageSupport().GetText(L"AUDIT_TRAIL_NOT_STARTED"));
}

std::vector<std::wstring> CAuditService::TakeCache()
{
    CAutoLock lock(m_cacheLock);
    // Swapping the list out under the lock lets the caller send the events without holding it.
    return std::exchange(m_cache, {});
}

void CAuditService::LogFailures(const wchar_t* message, const std::function<void()>& work)
{
    try {
        work();
    } catch (const CBaseException& failure) {
        m_common.GetDeviceModelLogger().LogError(message, failure.Format(L"%s %m %d"));
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(message);
    }
}
