// Reports progress from a thread of its own while an operation runs that cannot measure its own.
#pragma once

#include "dtm/runtime/IProgressSink.h"

#include <chrono>
#include <functional>
#include <memory>

// Every run starts with 0 percent and ends with 100 percent and `show` false.
class CProgressTicker {
public:
    enum class State : int { Timed = 0, Stepped = 1, NotInitialized = 2, Idle = 3 };
    using Duration = std::chrono::milliseconds;

    virtual ~CProgressTicker() = default;

    // The completion, which may be empty, is called when a timed run reaches its end.
    virtual bool Initialize(IProgressSink& sink, std::function<void()> completion = {}, bool show = true) = 0;
    // Ends a run and the thread, pumping messages meanwhile.
    virtual void Terminate() = 0;

    // Both are false while another run is active. A stepped run starts over after 100 percent until it is stopped.
    virtual bool RunProgress(Duration interval, int stepPercent, const std::wstring& text) = 0;
    virtual bool RunProgress(Duration interval, Duration total, const std::wstring& text) = 0;
    // Waits until the active run, if any, has made its last report.
    virtual State StopProgress(bool pumpMessages) = 0;
    virtual State GetState() const = 0;
};

std::unique_ptr<CProgressTicker> CreateProgressTicker();
