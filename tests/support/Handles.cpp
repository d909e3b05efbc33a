/*
 * Asks Windows for the count and, when that yields nothing, probes the handle values one by one.
 */
#include "tests/support/Handles.h"

#include <cstdint>

namespace test {

DWORD CountHandles()
{
    DWORD count = 0;
    if (::GetProcessHandleCount(::GetCurrentProcess(), &count) && count > 0)
        return count;
    constexpr std::uintptr_t kHandleStep = 4;
    // Steps of 4 up to 65536 make 16384 probes.
    constexpr std::uintptr_t kHighestTried = 1 << 16;
    for (std::uintptr_t value = kHandleStep; value <= kHighestTried; value += kHandleStep) {
        DWORD flags = 0;
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

} // namespace test
