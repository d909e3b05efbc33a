/*
 * Replaces the global operator new and delete with malloc and free, and lets one allocation of the
 * arming thread throw. The state is global, so only one CFailingAllocation may live at a time.
 */
#include "tests/platform/widgets/FailingAllocation.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<DWORD> g_failingThread{0};
std::atomic<long> g_succeeding{-1}; ///< still to succeed before one fails; below 0 once it has
std::atomic<bool> g_failed{false};

} // namespace

void* operator new(std::size_t size)
{
    // The thread is compared first, so others don't use up the count. With 2, fetch_sub yields 2,
    // 1, then 0: the third allocation throws.
    if (g_failingThread.load() == ::GetCurrentThreadId() && g_succeeding.fetch_sub(1) == 0) {
        g_failed = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace test {

CFailingAllocation::CFailingAllocation(long succeeding)
{
    g_failed = false;
    g_succeeding = succeeding;
    // Set last, as it starts the counting.
    g_failingThread = ::GetCurrentThreadId();
}

CFailingAllocation::~CFailingAllocation()
{
    g_failingThread = 0;
}

bool CFailingAllocation::Failed() const
{
    return g_failed;
}

} // namespace test
