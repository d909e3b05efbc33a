// The user has pressed a button of a generic page.
#pragma once

#include "gui/framework/events/CControlEvent.h"

class CCommandEvent : public CControlEvent {
public:
    static constexpr UIEventType kType = UIEventType::Command;
    explicit CCommandEvent(EventSource source) : CControlEvent(kType, std::move(source)) {}

    bool flag = true; ///< free for a handler's answer
};
