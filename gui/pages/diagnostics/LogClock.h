// The data logger's clock: it counts the page's half-second ticks, not the computer's time, so that a log takes as
// many ticks as it has seconds twice, and says on which tick a value read is due and when the log is over.
#pragma once

#include <cstdint>

class LogClock {
public:
    enum class Event { None, Sample, Finished };

    static constexpr int kTicksPerSecond = 2;

    /// The tick that starts a log counts as its first half second.
    void Start(int intervalSeconds, std::uint32_t durationSeconds)
    {
        *this = {};
        m_interval = intervalSeconds;
        m_duration = durationSeconds;
        m_halfTicks = 1;
        m_elapsed = 1;
    }

    /// Every interval counted from the start is a sample second, also across a minute; the second that reaches the
    /// duration ends the log instead.
    Event Tick()
    {
        Event event = Event::None;
        if (++m_halfTicks == kTicksPerSecond) {
            m_halfTicks = 0;
            ++m_seconds;
            ++m_elapsed;
            if (m_elapsed > m_duration)
                event = Event::Finished;
            else if (m_seconds - m_lastSample >= m_interval) {
                m_lastSample = m_seconds;
                event = Event::Sample;
            }
        }
        if (m_seconds == 60) {
            m_seconds = m_lastSample = 0;
            ++m_minutes;
        }
        if (m_minutes == 60) {
            m_minutes = 0;
            ++m_hours;
        }
        if (m_hours == 24) {
            m_hours = 0;
            ++m_days;
        }
        return event;
    }

    /// The X of a point read now: one more than the seconds counted.
    double Elapsed() const { return m_elapsed; }
    int Days() const { return m_days; }
    int Hours() const { return m_hours; }
    int Minutes() const { return m_minutes; }
    int Seconds() const { return m_seconds; }

private:
    int m_interval = 0;
    double m_duration = 0;
    int m_halfTicks = 0;
    double m_elapsed = 0;
    int m_seconds = 0;
    int m_lastSample = 0;
    int m_minutes = 0;
    int m_hours = 0;
    int m_days = 0;
};
