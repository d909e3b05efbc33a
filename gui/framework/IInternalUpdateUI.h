// A part of the control that follows the DTM's notifications.
#pragma once

#include "common/NotificationId.h"

#include <string>

class IInternalUpdateUI {
public:
    virtual ~IInternalUpdateUI() = default;

    virtual void Update(NotificationId id, const std::wstring& text) = 0;
};
