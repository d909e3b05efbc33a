// Ends the test process with a failure when a scope has not been left in time, for a test that would otherwise hang.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace test {

/// A thread that hangs inside COM cannot be waited out on that thread, so another one ends the process. The limit is a
/// guard far beyond the work, never a measure of it.
class CWatchdog {
public:
    CWatchdog(std::chrono::seconds limit, const char* what)
        : m_watch([this, limit, what] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, limit, [this] { return m_left; }))
                  return;
              ADD_FAILURE() << what << " did not end within " << limit.count() << " s";
              std::fflush(stdout);
              ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
          })
    {
    }
    CWatchdog(const CWatchdog&) = delete;
    CWatchdog& operator=(const CWatchdog&) = delete;
    ~CWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_left = true;
        }
        m_done.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_left = false;
    std::jthread m_watch;
};

} // namespace test
