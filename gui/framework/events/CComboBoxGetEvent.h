// A combo box asks for its choices and its selected value.
#pragma once

#include "gui/framework/CChoiceEntry.h"
#include "gui/framework/events/CGetEvent.h"

class CComboBoxGetEvent : public CGetEvent {
public:
    static constexpr UIEventType kType = UIEventType::ComboBoxGet;
    explicit CComboBoxGetEvent(EventSource source) : CGetEvent(kType, std::move(source)) {}

    /// Goes out as the control's own choices; the selected index of the answer is the value.
    std::optional<CChoiceEntry> choices;
    std::wstring selectedValue;
    std::wstring unit;
};
