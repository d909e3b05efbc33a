/*
 * Runs the calibration of the command input as a small state machine that writes to CmdConfig
 * drive. Begin saves the counts in use, TakeZero and TakeSpan overwrite them at once, and End
 * either keeps the new ones or puts the saved ones back. The error flags gathered on the way
 * decide which.
 */
#include "testbed/positioner/CCommandCalibration.h"

#include "testbed/positioner/CPositioner.h"

#include <utility>

namespace testbed {
namespace {

constexpr unsigned kCommandInProgress = 0x10; // of CalStatus
constexpr unsigned kCommandErrors =
    CCommandCalibration::kRangeSmall | CCommandCalibration::kBelowRange | CCommandCalibration::kAboveRange;

// The 12-bit converter reads 160 counts a milliampere; the signal must stay clear of both ends of its range and
// span at least 8 mA.
constexpr int kLowestCount = 320;
// At 160 counts a milliampere the limits are 2 mA and 24 mA.
constexpr int kHighestCount = 3840;
constexpr int kSmallestSpan = 1280;

} // namespace

void CCommandCalibration::OnWrite(ParameterId id)
{
    if (id != Param::CmdConfig)
        return;
    const int config = m_device.GetInt(Param::CmdConfig);
    const int count = m_device.GetInt(Param::CmdAdc12);
    // Any value but 0 begins a run, so a 5 without a 1 before it begins one and takes the zero in
    // the same write. With both take bits set only the zero is taken.
    if (config == 0)
        End();
    else if (!m_running)
        Begin();
    if (m_running && (config & kTakeZero))
        TakeZero(count);
    else if (m_running && (config & kTakeSpan))
        TakeSpan(count);
}

void CCommandCalibration::Begin()
{
    m_running = true;
    m_spanTaken = false;
    m_before = {m_device.GetInt(Param::CmdAdc12Cnt4mA), m_device.GetInt(Param::CmdAdc12Cnt0Pct),
                m_device.GetInt(Param::CmdAdc12Cnt100Pct)};
    // Flags of the last run stay readable until here; left set, they would make End discard this
    // run too.
    m_device.SetBits(Param::CalErrStatus2, kCommandErrors, false);
    m_device.SetBits(Param::CalStatus, kCommandInProgress);
}

void CCommandCalibration::TakeZero(int count)
{
    Check(count);
    m_device.Set(Param::CmdAdc12Cnt4mA, count);
    m_device.Set(Param::CmdAdc12Cnt0Pct, count);
}

void CCommandCalibration::TakeSpan(int count)
{
    Check(count);
    const int span = count - m_device.GetInt(Param::CmdAdc12Cnt0Pct);
    // Set or cleared with each span taken, unlike the flags of Check, which stay until the next
    // run. A zero of 640 and a span signal of 3200 give 2560, which is enough.
    m_device.SetBits(Param::CalErrStatus2, kRangeSmall, span < kSmallestSpan);
    m_device.Set(Param::CmdAdc12Cnt100Pct, count);
    m_device.Set(Param::CmdAdc12CntRange, span);
    m_spanTaken = true;
}

void CCommandCalibration::Check(int count)
{
    if (count < kLowestCount)
        m_device.SetBits(Param::CalErrStatus2, kBelowRange);
    if (count > kHighestCount)
        m_device.SetBits(Param::CalErrStatus2, kAboveRange);
}

void CCommandCalibration::End()
{
    // A 0 written while nothing runs must not restore m_before, which may be empty or out of date.
    if (!std::exchange(m_running, false))
        return;
    if (m_device.HasAnyBit(Param::CalErrStatus2, kCommandErrors) || !m_spanTaken) {
        m_device.Set(Param::CmdAdc12Cnt4mA, m_before.at4mA);
        m_device.Set(Param::CmdAdc12Cnt0Pct, m_before.atZero);
        m_device.Set(Param::CmdAdc12Cnt100Pct, m_before.atSpan);
    }
    // TakeSpan has already stored the new range, so it is worked out again from the counts that
    // now stand.
    m_device.Set(Param::CmdAdc12CntRange,
                 m_device.GetInt(Param::CmdAdc12Cnt100Pct) - m_device.GetInt(Param::CmdAdc12Cnt0Pct));
    m_device.SetBits(Param::CalStatus, kCommandInProgress, false);
}

} // namespace testbed
