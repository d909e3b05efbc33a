// The user has given a control a new value, which the control's own check has found valid or not.
#pragma once

#include "gui/framework/events/CControlEvent.h"

#include <cstdint>

template <UIEventType Type, class Value>
class CValueSetEvent : public CControlEvent {
public:
    static constexpr UIEventType kType = Type;
    CValueSetEvent(EventSource source, Value value, bool valid)
        : CControlEvent(kType, std::move(source)), m_value(std::move(value)), m_valid(valid)
    {
    }

    const Value& GetValue() const { return m_value; }
    bool IsValid() const { return m_valid; }

private:
    Value m_value;
    bool m_valid;
};

using CTextDataSetEvent = CValueSetEvent<UIEventType::TextDataSet, std::wstring>;
using CBitEnumSetEvent = CValueSetEvent<UIEventType::BitEnumSet, std::uint32_t>;
using CGenericSetEvent = CValueSetEvent<UIEventType::GenericSet, std::wstring>;
