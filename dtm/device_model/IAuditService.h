// The device model's road to the frame's audit trail.
#pragma once

#include <string>

/// Events are FDT audit-trail documents. No operation throws: a failure becomes an entry of the device-model log.
class IAuditService {
public:
    virtual ~IAuditService() = default;

    virtual void StartService() = 0;
    virtual void StopService() = 0;
    virtual bool IsServiceStarted() const = 0;

    /// True when the frame opened the transaction.
    virtual bool StartAuditTransaction() = 0;
    /// True when the frame closed the transaction.
    virtual bool StopAuditTransaction() = 0;

    /// Holds the event back for a later commit when `cache` is set; otherwise sends it, which needs a transaction.
    virtual void LogAuditEvent(const std::wstring& event, bool cache) = 0;
    virtual void LogStandardAuditEvent(const std::wstring& event) = 0;

    /// Sends the cached events, oldest first. The cache is empty afterwards whatever the outcome.
    virtual void CommitCachedAuditEvents() = 0;
    virtual void DiscardCachedAuditEvents() = 0;
};
