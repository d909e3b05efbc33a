#include "dtm/runtime/CProgressTickerImpl.h"

#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <algorithm>

namespace {

constexpr int kComplete = 100;

} // namespace

std::unique_ptr<CProgressTicker> CreateProgressTicker()
{
    return std::make_unique<CProgressTickerImpl>();
}

bool CProgressTickerImpl::Initialize(IProgressSink& sink, std::function<void()> completion, bool show)
{
    CAutoLock lock(m_lock);
    m_audience = {&sink, std::move(completion), show};
    if (m_state != State::NotInitialized)
        return true;
    m_start.Reset();
    m_terminate.Reset();
    m_idle.Set();
    m_thread = Threading::CThread::Start([this] { Serve(); });
    if (m_thread.IsValid())
        m_state = State::Idle;
    return m_thread.IsValid();
}

void CProgressTickerImpl::Terminate()
{
    if (GetState() == State::NotInitialized)
        return;
    m_terminate.Set();
    m_thread.Join(true);
    CAutoLock lock(m_lock);
    m_state = State::NotInitialized;
    m_idle.Set();
}

bool CProgressTickerImpl::RunProgress(Duration interval, int stepPercent, const std::wstring& text)
{
    RequireInitialized();
    if (stepPercent < 0 || stepPercent > kComplete)
        throw CBaseException(Here(), ErrorCode::InvalidArgument, L"dwPercentStep=" + std::to_wstring(stepPercent));
    return Begin({.kind = State::Stepped, .interval = interval, .stepPercent = stepPercent, .text = text});
}

bool CProgressTickerImpl::RunProgress(Duration interval, Duration total, const std::wstring& text)
{
    RequireInitialized();
    return total >= Duration::zero() &&
           Begin({.kind = State::Timed, .interval = interval, .total = total, .text = text});
}

CProgressTicker::State CProgressTickerImpl::StopProgress(bool pumpMessages)
{
    if (GetState() != State::NotInitialized) {
        m_stop.Set();
        if (pumpMessages)
            WaitOneWithMessagePump(m_idle.Get(), INFINITE);
        else
            m_idle.Wait();
    }
    return GetState();
}

CProgressTicker::State CProgressTickerImpl::GetState() const
{
    CAutoLock lock(m_lock);
    return m_state;
}

void CProgressTickerImpl::RequireInitialized() const
{
    if (GetState() == State::NotInitialized)
        throw CBaseException(Here(L"CProgressTickerImpl::RunProgress"), ErrorCode::NotInitialized);
}

bool CProgressTickerImpl::Begin(Run run)
{
    CAutoLock lock(m_lock);
    if (m_state != State::Idle)
        return false;
    m_run = std::move(run);
    m_run.audience = m_audience;
    m_state = m_run.kind;
    // A stop that came while nothing ran is not meant for this run.
    m_stop.Reset();
    m_idle.Reset();
    m_start.Set();
    return true;
}

void CProgressTickerImpl::Serve()
{
    const HANDLE events[] = {m_terminate.Get(), m_start.Get()};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        // Nobody writes the run until the state is idle again.
        TraceFailures({}, [this] { Tick(m_run); });
        CAutoLock lock(m_lock);
        m_state = State::Idle;
        m_idle.Set();
    }
}

void CProgressTickerImpl::Tick(const Run& run) const
{
    run.audience.sink->SignalProgress(run.text, 0, run.audience.show);
    if (run.kind == State::Stepped)
        TickStepped(run);
    else
        TickTimed(run);
    run.audience.sink->SignalProgress(run.text, kComplete, false);
}

void CProgressTickerImpl::TickTimed(const Run& run) const
{
    const DWORD start = GetTickCount();
    Duration elapsed{};
    while (!IsInterruptedWithin(std::min(run.interval, run.total - elapsed))) {
        elapsed = Duration(GetTickCount() - start);
        if (elapsed >= run.total) {
            if (run.audience.completion)
                run.audience.completion();
            return;
        }
        const auto percent = (elapsed * kComplete + run.total / 2) / run.total;
        run.audience.sink->SignalProgress(run.text, static_cast<int>(percent), run.audience.show);
    }
}

void CProgressTickerImpl::TickStepped(const Run& run) const
{
    int percent = 0;
    while (!IsInterruptedWithin(run.interval)) {
        percent = std::min(percent % kComplete + run.stepPercent, kComplete);
        run.audience.sink->SignalProgress(run.text, percent, run.audience.show);
    }
}

bool CProgressTickerImpl::IsInterruptedWithin(Duration time) const
{
    const HANDLE events[] = {m_terminate.Get(), m_stop.Get()};
    return WaitForMultipleObjects(std::size(events), events, FALSE, static_cast<DWORD>(time.count())) != WAIT_TIMEOUT;
}
