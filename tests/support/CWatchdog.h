// Ends a test that hangs, with a failure, instead of leaving it to hang.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <windows.h>

/// Ends the process with a failure when the scope has not been left in time: a thread that hangs inside COM cannot
/// be waited out on that thread.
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
