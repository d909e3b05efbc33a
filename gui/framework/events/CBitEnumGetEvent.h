// A bit-enumeration control asks for its bits.
#pragma once

#include "gui/framework/events/CGetEvent.h"

#include <cstdint>

class CBitEnumGetEvent : public CGetEvent {
public:
    static constexpr UIEventType kType = UIEventType::BitEnumGet;
    explicit CBitEnumGetEvent(EventSource source) : CGetEvent(kType, std::move(source)) {}

    std::uint32_t bits = 0; ///< meaningful only in an answer
};
