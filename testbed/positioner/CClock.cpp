/*
 * Runs the date and time in the device's own variables and keeps nothing but the part of a second
 * that has not yet counted. For each full second OnAdvance reads the six variables, adds one
 * second and writes them back, so a time that the host has set is simply carried on.
 */
#include "testbed/positioner/CClock.h"

#include "testbed/positioner/CPositioner.h"

#include <windows.h>

namespace testbed {
namespace {

using namespace std::chrono;

constexpr int kCentury = 2000;

sys_seconds ReadTime(const CPositioner& device)
{
    const year_month_day date = year(kCentury + device.GetInt(Param::CurrentDateTimeYr)) /
                                device.GetInt(Param::CurrentDateTimeMon) / device.GetInt(Param::CurrentDateTimeDay);
    // The calendar types do the carrying, and a day past the month's end runs on: 30 February 2026
    // counts as 2 March.
    return sys_days(date) + hours(device.GetInt(Param::CurrentDateTimeHr)) +
           minutes(device.GetInt(Param::CurrentDateTimeMin)) + seconds(device.GetInt(Param::CurrentDateTimeSec));
}

void SetTime(CPositioner& device, sys_seconds time)
{
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    device.Set(Param::CurrentDateTimeYr, static_cast<int>(date.year()) - kCentury);
    device.Set(Param::CurrentDateTimeMon, static_cast<unsigned>(date.month()));
    device.Set(Param::CurrentDateTimeDay, static_cast<unsigned>(date.day()));
    device.Set(Param::CurrentDateTimeHr, static_cast<int>(clock.hours().count()));
    device.Set(Param::CurrentDateTimeMin, static_cast<int>(clock.minutes().count()));
    device.Set(Param::CurrentDateTimeSec, static_cast<int>(clock.seconds().count()));
}

} // namespace

CClock::CClock(CPositioner& device) : CBehaviour(device)
{
    // Local time goes through sys_days as plain calendar figures; no time zone is applied.
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    SetTime(m_device, sys_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) + minutes(now.wMinute) +
                          std::chrono::seconds(now.wSecond));
}

void CClock::OnAdvance(double seconds)
{
    m_fraction += round<milliseconds>(duration<double>(seconds));
    if (m_fraction < 1s)
        return;
    // The rest is kept: steps of 400 ms reach 1200 ms at the third, which adds a second and leaves
    // 200 ms. One call adds one second at most, so the clock keeps up only with steps of up to a
    // second.
    m_fraction -= 1s;
    SetTime(m_device, ReadTime(m_device) + 1s);
}

} // namespace testbed
