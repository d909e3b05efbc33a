// How many handles the test's own process holds, on Windows and under Wine alike.
#pragma once

#include <windows.h>

namespace test {

/// Wine answers no count of handles, so there every value that a handle can have is tried: they are small numbers,
/// and the lowest free one is given out first.
DWORD CountHandles();

} // namespace test
