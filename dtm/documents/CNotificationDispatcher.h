// Delivers notifications to user interfaces one at a time, in order, from a thread of its own.
#pragma once

#include "common/NotificationId.h"

#include <windows.h>

#include <memory>
#include <string>

namespace Threading {
template <class Item>
class CWorkerQueue;
}

// A control is named by the cookie of its IDtmActiveXControl in the global interface table. A delivery is a call into
// the control's thread, so Forget and Stop pump messages while they wait, and they never wait long.
class CNotificationDispatcher {
public:
    CNotificationDispatcher();

    void Start();
    // Any thread may post; before Start and after Stop nothing happens.
    void Post(DWORD cookie, NotificationId id, const std::wstring& text);
    // Drops what is queued for the control and lets go of it.
    void Forget(DWORD cookie);
    // Pumps messages until what was posted before has been delivered. False when that took longer than allowed.
    bool AwaitDeliveries(DWORD milliseconds);
    // Drops everything that is queued and ends the thread.
    void Stop();

private:
    struct Job;
    class CListeners;

    bool ReleaseListener(DWORD cookie);

    std::shared_ptr<Threading::CWorkerQueue<Job>> m_queue;
};
