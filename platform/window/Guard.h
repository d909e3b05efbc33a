// The one place where exceptions stop on their way out of a window procedure, a timer or a hook.
#pragma once

#include <windows.h>

namespace win {

/// Tells the debugger, and a scripting host above the window, of the exception being handled.
void ReportCurrentException(HWND window) noexcept;

/// Runs the action; false when it ended with an exception.
template <class Action>
bool Guard(HWND window, Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (...) {
        ReportCurrentException(window);
        return false;
    }
}

} // namespace win
