// The progress ticker and its thread.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CProgressTicker.h"
#include "dtm/runtime/CThread.h"

class CProgressTickerImpl final : public CProgressTicker {
public:
    ~CProgressTickerImpl() override { Terminate(); }

    bool Initialize(IProgressSink& sink, std::function<void()> completion = {}, bool show = true) override;
    void Terminate() override;
    bool RunProgress(Duration interval, int stepPercent, const std::wstring& text) override;
    bool RunProgress(Duration interval, Duration total, const std::wstring& text) override;
    State StopProgress(bool pumpMessages) override;
    State GetState() const override;

private:
    struct Audience {
        IProgressSink* sink = nullptr;
        std::function<void()> completion;
        bool show = true;
    };

    struct Run {
        State kind = State::Idle;
        Duration interval{};
        Duration total{};
        int stepPercent = 0;
        std::wstring text;
        Audience audience{};
    };

    void RequireInitialized() const;
    bool Begin(Run run);
    void Serve();
    void Tick(const Run& run) const;
    void TickTimed(const Run& run) const;
    void TickStepped(const Run& run) const;
    bool IsInterruptedWithin(Duration time) const;

    Threading::CCriticalSection m_lock;
    Threading::CEvent m_start{Threading::EventReset::Automatic};
    Threading::CEvent m_stop{Threading::EventReset::Manual};
    Threading::CEvent m_idle{Threading::EventReset::Manual};
    Threading::CEvent m_terminate{Threading::EventReset::Manual};
    Threading::CThread m_thread;
    Audience m_audience;
    Run m_run;
    State m_state = State::NotInitialized;
};
