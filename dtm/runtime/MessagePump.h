// Waits that let calls from other apartments into the waiting thread, but no keyboard or mouse input.
#pragma once

#include <windows.h>

#include <functional>
#include <span>

// All of these leave a WM_QUIT for the thread's own message loop.

// Dispatches what is waiting; keyboard and mouse messages are dropped.
void PumpNonInputMessages();

// Answers as WaitForMultipleObjects does.
DWORD WaitWithMessagePump(std::span<const HANDLE> handles, bool waitAll, DWORD milliseconds);
// True when the handle was signalled in time.
bool WaitOneWithMessagePump(HANDLE handle, DWORD milliseconds);
// For what has no handle: tests the condition every few milliseconds. True when it came true in time.
bool WaitUntilWithMessagePump(const std::function<bool()>& condition, DWORD milliseconds);

inline DWORD WaitWithMessageLoop(std::span<const HANDLE> handles, bool waitAll, DWORD milliseconds)
{
    return WaitWithMessagePump(handles, waitAll, milliseconds);
}

inline bool WaitForObjectWithMessageLoop(HANDLE handle, DWORD milliseconds)
{
    return WaitOneWithMessagePump(handle, milliseconds);
}
