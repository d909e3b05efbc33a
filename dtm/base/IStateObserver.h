// Hears about the changes of the DTM state for which it was registered with the state tracker.
#pragma once

#include "dtm/documents/DtmState.h"

#include <string>

class IStateObserver {
public:
    virtual ~IStateObserver() = default;

    // Runs on the thread that changed the state. The argument is empty, or the FDT communication error that ended a
    // connection.
    virtual void OnStateChanged(DtmState previous, DtmState current, const std::wstring& argument) = 0;
};
