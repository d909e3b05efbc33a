// Registers with a DTM as one of its user interfaces and records the notifications that it is sent.
#pragma once

#include "common/NotificationId.h"
#include "testbed/frame/CFrame.h"

namespace testbed {

struct RecordedNotification {
    NotificationId id;
    std::wstring text;

    bool operator==(const RecordedNotification&) const = default;
};

// Notifications arrive only while the thread pumps messages. The frame has to outlive the recorder.
class CNotificationRecorder {
public:
    // Like the real control, it holds the lock on the data set while it is registered, unless it is told not to.
    explicit CNotificationRecorder(CFrame& frame, bool lockDataSet = true,
                                   const std::wstring& progId = L"Trn610GUI.DiagnosticView");
    CNotificationRecorder(const CNotificationRecorder&) = delete;
    CNotificationRecorder& operator=(const CNotificationRecorder&) = delete;
    ~CNotificationRecorder();

    void Unregister();
    const std::wstring& InvokeId() const { return m_invokeId; }

    const std::vector<RecordedNotification>& All() const;
    std::vector<std::wstring> Texts(NotificationId id) const;
    void Clear();

    // Pump until such a notification has been recorded since the last Clear; false at the limit.
    [[nodiscard]] bool WaitFor(NotificationId id) const;
    [[nodiscard]] bool WaitFor(NotificationId id, const std::wstring& text) const;

    // Pumps until the notifications that have been sent have arrived, here and at every other user interface.
    [[nodiscard]] bool AwaitNotifications() const;
    // The same, once the DTM's worker has done all that is queued.
    [[nodiscard]] bool AwaitIdleDtm() const;

private:
    class CSink;

    CFrame& m_frame;
    com::Ptr<CSink> m_sink;
    std::wstring m_invokeId;
    bool m_locked = false;
    bool m_registered = true;
};

} // namespace testbed
