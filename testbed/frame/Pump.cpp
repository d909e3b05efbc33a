#include "testbed/frame/Pump.h"

#include <windows.h>

namespace testbed {
namespace {
// A condition may also come true on another thread, which sends no message to say so.
constexpr DWORD kPollMilliseconds = 5;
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

} // namespace testbed
