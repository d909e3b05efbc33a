/*
 * Waits for handles or a condition while dispatching the thread's messages. A CDeadline bounds the
 * whole wait and a CPump drains the queue between sleeps. Waiting for any handle sleeps on handles
 * and queue together; waiting for all of them polls through WaitUntilWithMessagePump.
 */
#include "dtm/runtime/MessagePump.h"

#include <algorithm>
#include <optional>

namespace {

constexpr DWORD kPollMilliseconds = 10;

bool IsInput(UINT message)
{
    return (message >= WM_KEYDOWN && message <= WM_UNICHAR) || (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK);
}

// Holds a WM_QUIT back until the wait is over: posted again at once, it would wake the wait without end.
class CPump {
public:
    ~CPump()
    {
        // Runs however the wait ends, also by an exception, and posts the original exit code.
        if (m_exitCode)
            PostQuitMessage(*m_exitCode);
    }

    void Dispatch()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                m_exitCode = static_cast<int>(message.wParam);
            } else if (!IsInput(message.message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

private:
    std::optional<int> m_exitCode;
};

class CDeadline {
public:
    explicit CDeadline(DWORD milliseconds) : m_total(milliseconds) {}

    DWORD Remaining() const
    {
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        // The minimum stops the result from wrapping: 130 ms into a wait of 100 leaves 0.
        return m_total == INFINITE ? INFINITE : m_total - std::min(m_total, GetTickCount() - m_start);
    }

private:
    DWORD m_start = GetTickCount();
    DWORD m_total;
};

DWORD WaitForAny(std::span<const HANDLE> handles, DWORD milliseconds)
{
    const auto count = static_cast<DWORD>(handles.size());
    const CDeadline deadline(milliseconds);
    CPump pump;
    for (;;) {
        const DWORD remaining = deadline.Remaining();
        const DWORD result =
            MsgWaitForMultipleObjectsEx(count, handles.data(), remaining, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // Only this value means a message; a signalled or abandoned handle, a timeout or a failure
        // goes straight to the caller.
        if (result != WAIT_OBJECT_0 + count)
            return result;
        pump.Dispatch();
        // Ends the wait even if messages keep arriving; a timeout of 0 still dispatches once.
        if (remaining == 0)
            return WAIT_TIMEOUT;
    }
}

// The system's own wait for all would also insist on a message.
DWORD WaitForAll(std::span<const HANDLE> handles, DWORD milliseconds)
{
    DWORD result = WAIT_TIMEOUT;
    WaitUntilWithMessagePump(
        [&] {
            // A zero timeout only tests the handles. A failure also ends the polling and is
            // returned.
            result = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE, 0);
            return result != WAIT_TIMEOUT;
        },
        milliseconds);
    return result;
}

} // namespace

void PumpNonInputMessages()
{
    CPump().Dispatch();
}

DWORD WaitWithMessagePump(std::span<const HANDLE> handles, bool waitAll, DWORD milliseconds)
{
    return waitAll ? WaitForAll(handles, milliseconds) : WaitForAny(handles, milliseconds);
}

bool WaitOneWithMessagePump(HANDLE handle, DWORD milliseconds)
{
    return WaitForAny({&handle, 1}, milliseconds) == WAIT_OBJECT_0;
}

bool WaitUntilWithMessagePump(const std::function<bool()>& condition, DWORD milliseconds)
{
    const CDeadline deadline(milliseconds);
    CPump pump;
    // The condition is tested before the deadline, so at least once even with 0 ms.
    while (!condition()) {
        const DWORD remaining = deadline.Remaining();
        if (remaining == 0)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, std::min(remaining, kPollMilliseconds), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        pump.Dispatch();
    }
    return true;
}
