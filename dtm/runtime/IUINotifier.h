// Sends a notification to every open user interface, for the layers that lie below the user-interface manager.
#pragma once

#include "common/NotificationId.h"

#include <string>

class IUINotifier {
public:
    virtual ~IUINotifier() = default;

    /// Only queues the notification; may be called from any thread.
    virtual void NotifyAll(NotificationId id, const std::wstring& text) = 0;
};
