#include "testbed/frame/Pump.h"

#include <windows.h>

#include <stdexcept>

namespace testbed {
namespace {
// A condition may also come true on another thread, which sends no message to say so.
constexpr DWORD kPollMilliseconds = 5;
// Posted to this thread alone, where no window takes it.
constexpr UINT kOwnMark = WM_APP + 0x610;
} // namespace

void PumpMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // That one belongs to the program's own loop.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        ::MsgWaitForMultipleObjectsEx(0, nullptr, kPollMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return true;
}

bool PumpedInside(const std::function<void()>& call)
{
    if (!::PostThreadMessageW(::GetCurrentThreadId(), kOwnMark, 0, 0))
        throw std::runtime_error("PumpedInside: the thread's queue took no message");
    call();
    MSG message;
    return ::PeekMessageW(&message, nullptr, kOwnMark, kOwnMark, PM_REMOVE) == FALSE;
}

} // namespace testbed
