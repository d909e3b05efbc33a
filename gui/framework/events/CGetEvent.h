// The base of the events by which a control asks for its value; the handler fills in the fields.
#pragma once

#include "gui/framework/events/CControlEvent.h"

class CGetEvent : public CControlEvent {
public:
    /// Goes out as whether the control's window is enabled; comes back as whether the value may be edited.
    bool available = true;
    bool readOnly = false;
    /// The answer is the value that the device holds, against which the user's changes count as modifications.
    bool valueGiven = false;

protected:
    using CControlEvent::CControlEvent;
};
