/*
 * Each Update picks one command, shapes it with the curve, and applies the tight shut-off and the
 * travel limits; the result waits in m_target until OnAdvance hands it to the valve. The clock
 * therefore moves the valve towards the target of the last Update. An override replaces m_target
 * in both methods, but m_target is still worked out, so it is current when the override ends.
 */
#include "testbed/positioner/CControlLoop.h"

#include "testbed/positioner/CPositioner.h"

#include <algorithm>
#include <cmath>

namespace testbed {
namespace {

// Bits of the saved DIP switches.
constexpr unsigned kClosedAt4mA = 0x04;
constexpr unsigned kLinear = 0x08;

constexpr int kCustomCurve = 6;
constexpr int kCurvePoints = 21;
constexpr double kRangeability = 50;

/// How far beyond a stop a tight shut-off aims, in %.
constexpr double kOverdrive = 10;

/// % of pilot travel for each % that the valve is away from its target.
constexpr double kPilotGain = 2;

} // namespace

void CControlLoop::OnAdvance(double seconds)
{
    // An override goes to the valve as it is, past the curve, the shut-off and the limits.
    m_device.Valve().Follow(m_device.TargetOverride().value_or(m_target), seconds);
}

void CControlLoop::Update()
{
    const double analog = AnalogCommand();
    const double command = SelectCommand(analog);
    m_target = Limit(Characterize(command));

    const double target = m_device.TargetOverride().value_or(m_target);
    const double position = m_device.Valve().Position();
    // Shut-off aims beyond the stops; unclamped, a closed valve with a target of -10 would show a
    // lasting deviation of -10 instead of 0.
    const double deviation = std::clamp(target, 0.0, 100.0) - position;
    const double pilot = std::clamp(m_device.Get(Param::PilotNullPct) + kPilotGain * deviation, 0.0, 100.0);

    m_device.Publish(Param::PARAMETER_command_perc, analog);
    m_device.Publish(Param::PARAMETER_CmdPct, command);
    m_device.Publish(Param::PARAMETER_CmdPctTarget, target);
    m_device.Publish(Param::position_percent_range, position);
    m_device.Publish(Param::PARAMETER_DevPct, deviation);
    m_device.Publish(Param::AbsDevPct, std::abs(deviation));
    m_device.Publish(Param::IsTightShutoff, m_shutoff != Shutoff::None);
    m_device.Publish(Param::PilotCmdPct, pilot);
    m_device.Publish(Param::PilotPsnPct, pilot);
}

double CControlLoop::AnalogCommand() const
{
    // 12 mA gives (12 - 4) / 16 * 100 = 50 %. The result is not clamped: 3.2 mA gives -5 %.
    const double percent = (m_device.Get(Param::PARAMETER_Loop_Current) - 4) / 16 * 100;
    return m_device.HasAnyBit(Param::DipSwSaved, kClosedAt4mA) ? percent : 100 - percent;
}

double CControlLoop::SelectCommand(double analog) const
{
    // Out of service wins when both bits are set.
    if (m_device.HasAnyBit(Param::ControlEnable, kOutOfService))
        return m_device.Get(Param::PARAMETER_CmdPctOOS);
    if (m_device.HasAnyBit(Param::ControlEnable, kDigitalCommand))
        return m_device.Get(Param::PARAMETER_CmdPctDigital);
    return analog;
}

double CControlLoop::Characterize(double command) const
{
    // The curves are defined from 0 to 100 only; commands beyond pass unchanged and can still trip
    // the shut-off.
    if (m_device.HasAnyBit(Param::DipSwSaved, kLinear) || command < 0 || command > 100)
        return command;
    const int curve = m_device.GetInt(Param::CharacterizationCurveSelect);
    if (curve == kCustomCurve)
        return FollowCustomCurve(command);

    // The built-in curves come in pairs, linear and equal-percentage; the kind of trim is not simulated.
    const bool equalPercentage = curve % 2 == 1;
    // Keeps both ends in place: 0 gives 0, 100 gives 100, and 50 gives about 12.4.
    return equalPercentage ? 100 * (std::pow(kRangeability, command / 100) - 1) / (kRangeability - 1) : command;
}

double CControlLoop::FollowCustomCurve(double command) const
{
    const auto x = [&](int point) { return m_device.Get(Param::CurveCstX_00 + point); };
    const auto y = [&](int point) { return m_device.Get(Param::CurveCstY_0 + point); };
    if (command <= x(0))
        return y(0);
    // The earlier points have failed the test, so x(point - 1) < command <= x(point) and the
    // divisor is above zero.
    for (int point = 1; point < kCurvePoints; ++point)
        if (command <= x(point))
            return std::lerp(y(point - 1), y(point), (command - x(point - 1)) / (x(point) - x(point - 1)));
    return y(kCurvePoints - 1);
}

double CControlLoop::Limit(double target)
{
    const double hysteresis = m_device.Get(Param::PARAMETER_TightShutoffHysteresis);
    // The state of the last call shifts the threshold: with a cutoff of 1 and a hysteresis of 0.5
    // the valve shuts below 1 and is released at 1.5.
    if (target < m_device.Get(Param::PARAMETER_TightShutoffLwr) + (m_shutoff == Shutoff::Closed ? hysteresis : 0)) {
        m_shutoff = Shutoff::Closed;
        target = -kOverdrive;
    } else if (target >
               m_device.Get(Param::PARAMETER_TightShutoffUpr) - (m_shutoff == Shutoff::Open ? hysteresis : 0)) {
        m_shutoff = Shutoff::Open;
        target = 100 + kOverdrive;
    } else {
        m_shutoff = Shutoff::None;
    }
    // The limits come after the overdrive, so a low limit of 0 holds a shut-off at 0. If they
    // cross, the high one wins, where std::clamp would be undefined.
    return std::min(std::max(target, m_device.Get(Param::SLC_Limit_LowF)), m_device.Get(Param::SLC_Limit_HighF));
}

} // namespace testbed
