// Marks a window's code as running, so that whoever wants to delete it meanwhile can wait for its return.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace win {

/// A handler that opens a dialog pumps messages, and any of them may end the handler's own window. Every window
/// procedure of this library opens a scope; open one yourself only around a call that comes by another road.
class CHandlerScope {
public:
    explicit CHandlerScope(HWND window);
    ~CHandlerScope();
    CHandlerScope(const CHandlerScope&) = delete;
    CHandlerScope& operator=(const CHandlerScope&) = delete;

    /// Runs the action as soon as no handler of the window, or of a window below it, is running: at once if none is.
    static void RunAfterHandlers(HWND window, std::function<void()> action);

private:
    HWND m_window;
    CHandlerScope* m_outer;
    std::vector<std::function<void()>> m_actions;
};

} // namespace win
