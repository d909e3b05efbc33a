// Receives what a message decoupler defers, on the thread that created its window.
#pragma once

#include <windows.h>

class IDecoupledMessages {
public:
    virtual ~IDecoupledMessages() = default;

    virtual void OnDecoupledMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The last call, once the window is gone. It may destroy the decoupler.
    virtual void AsynchronousReleaseDTM() = 0;
};
