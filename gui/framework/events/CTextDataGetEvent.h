// A text control asks for its value and unit.
#pragma once

#include "gui/framework/events/CGetEvent.h"

class CTextDataGetEvent : public CGetEvent {
public:
    static constexpr UIEventType kType = UIEventType::TextDataGet;
    explicit CTextDataGetEvent(EventSource source) : CGetEvent(kType, std::move(source)) {}

    std::wstring value;
    std::wstring unit; ///< arrives as the unit that the control shows
};
