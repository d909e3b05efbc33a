// A combo box asks for its choices and its selected value.
#pragma once

#include "gui/framework/CChoiceEntry.h"
#include "gui/framework/events/CGetEvent.h"

class CComboBoxGetEvent : public CGetEvent {
public:
    static constexpr UIEventType kType = UIEventType::ComboBoxGet;
    explicit CComboBoxGetEvent(EventSource source) : CGetEvent(kType, std::move(source)) {}

    std::optional<CChoiceEntry> choices; ///< no value: the control keeps its own
    std::wstring selectedValue;
};
