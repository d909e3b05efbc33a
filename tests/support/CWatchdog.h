// Ends the test process with a failure when a test that would otherwise hang makes no progress for long.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace test {

/// A thread that hangs inside COM cannot be waited out on that thread, so another one ends the process. The limit is a
/// guard far beyond the work between two steps, never a measure of it: a test of many steps says each (Progress), so
/// that a busy machine, which makes every step slower, cannot end it, and only a step that hangs does.
class CWatchdog {
public:
    CWatchdog(std::chrono::seconds limit, std::string what)
        : m_watch([this, limit, what = std::move(what)] {
              std::unique_lock lock(m_mutex);
              for (int steps = 0; !m_left; steps = m_steps) {
                  if (m_done.wait_for(lock, limit, [&] { return m_left || m_steps != steps; }))
                      continue;
                  ADD_FAILURE() << what << (steps ? " after " + std::to_string(steps) + " steps" : std::string())
                                << " made no progress within " << limit.count() << " s";
                  std::fflush(stdout);
                  ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
              }
          })
    {
    }
    CWatchdog(const CWatchdog&) = delete;
    CWatchdog& operator=(const CWatchdog&) = delete;
    ~CWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_left = true;
        }
        m_done.notify_one();
    }

    /// A step has ended: the limit starts again.
    void Progress()
    {
        {
            const std::lock_guard lock(m_mutex);
            ++m_steps;
        }
        m_done.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_steps = 0;
    bool m_left = false;
    std::jthread m_watch;
};

} // namespace test
