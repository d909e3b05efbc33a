// The base of the events by which a control asks for its value; the handler fills in the fields.
#pragma once

#include "gui/framework/events/CControlEvent.h"

class CGetEvent : public CControlEvent {
public:
    bool available = true;
    bool readOnly = false;
    bool valueGiven = false;

protected:
    using CControlEvent::CControlEvent;
};
