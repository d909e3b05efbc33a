// The user has picked a choice in a combo box.
#pragma once

#include "gui/framework/CaptionTagPair.h"
#include "gui/framework/events/CControlEvent.h"

class CComboBoxSetEvent : public CControlEvent {
public:
    static constexpr UIEventType kType = UIEventType::ComboBoxSet;
    CComboBoxSetEvent(EventSource source, CaptionTagPair choice, int index)
        : CControlEvent(kType, std::move(source)), m_choice(std::move(choice)), m_index(index)
    {
    }

    const CaptionTagPair& GetSelectedChoice() const { return m_choice; }
    int GetSelectedIndex() const { return m_index; }

private:
    CaptionTagPair m_choice;
    int m_index;
};
