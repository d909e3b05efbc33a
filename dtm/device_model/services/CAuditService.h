// Hands audit events to the frame inside transactions, or holds them back until the user's changes are applied.
#pragma once

#include "dtm/device_model/IAuditService.h"
#include "dtm/runtime/CCriticalSection.h"

#include <atomic>
#include <functional>
#include <vector>

class ICommonServices;
class IDTMNotification;

/// Events are cached on the frame's thread while the worker commits. No lock is held while the frame is called.
class CAuditService : public IAuditService {
public:
    CAuditService(ICommonServices& common, IDTMNotification& frame) : m_common(common), m_frame(frame) {}

    void StartService() override { m_started = true; }
    void StopService() override { m_started = false; }
    bool IsServiceStarted() const override { return m_started; }

    bool StartAuditTransaction() override;
    bool StopAuditTransaction() override;

    void LogAuditEvent(const std::wstring& event, bool cache) override;
    void LogStandardAuditEvent(const std::wstring& event) override;

    void CommitCachedAuditEvents() override;
    void DiscardCachedAuditEvents() override { TakeCache(); }

private:
    bool SwitchTransaction(bool start, const wchar_t* failureMessage);
    void Send(const std::wstring& event, const wchar_t* failureMessage);
    void EnsureAuditTransactionStarted() const;
    std::vector<std::wstring> TakeCache();
    void LogFailures(const wchar_t* message, const std::function<void()>& work);

    ICommonServices& m_common;
    IDTMNotification& m_frame;
    std::atomic<bool> m_started = false;
    std::atomic<bool> m_inTransaction = false;
    Threading::CCriticalSection m_cacheLock;
    std::vector<std::wstring> m_cache;
};
