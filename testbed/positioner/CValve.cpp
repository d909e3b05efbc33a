/*
 * Moves the valve towards its target in time steps. Follow passes the target through dead band,
 * hysteresis and offset, spends the first part of the step building up force against friction, and
 * moves the stem in the time that is left. Spring force and port pressures follow from the
 * position and friction force that this leaves.
 */
#include "testbed/positioner/CValve.h"

#include <algorithm>
#include <cmath>

namespace testbed {
namespace {

/// Closer than this, in %, the valve has arrived.
constexpr double kSettled = 0.0005;

/// The share of the supply around which the pilot balances its two ports.
constexpr double kBalance = 0.7;

} // namespace

void CValve::PlaceAt(double position)
{
    m_position = m_noticedTarget = m_demand = position;
    m_frictionForce = 0;
}

void CValve::Follow(double target, double seconds)
{
    const double rest = RestingPositionFor(target);
    // An exact comparison is enough, because a valve that has arrived is set to the resting
    // position itself.
    if (rest == m_position)
        return;

    const double moving = TakeUpFriction(rest > m_position ? 1 : -1, seconds);
    if (moving <= 0 || properties.stuck)
        return;

    // The lag is solved exactly, so the step size hardly matters: after 0.6 s of moving with a lag
    // of 0.6 s, 36.8 % of the distance is left.
    const double left = properties.lagSeconds > 0 ? (rest - m_position) * std::exp(-moving / properties.lagSeconds) : 0;
    m_position = std::abs(left) < kSettled ? rest : rest - left;
}

double CValve::SpringForceLbf() const
{
    return properties.springPreloadLbf + properties.springRateLbf * m_position;
}

double CValve::PortAPsi() const
{
    return std::clamp(kBalance * properties.supplyPsi + DifferentialPsi() / 2, 0.0, properties.supplyPsi);
}

double CValve::PortBPsi() const
{
    return std::clamp(kBalance * properties.supplyPsi - DifferentialPsi() / 2, 0.0, properties.supplyPsi);
}

double CValve::RestingPositionFor(double target)
{
    if (std::abs(target - m_noticedTarget) > properties.deadBand)
        m_noticedTarget = target;
    const double play = properties.hysteresis / 2;
    // The demand moves only when an edge of the play pushes it: with a hysteresis of 2, a target
    // rising to 50 leaves it at 49, a falling one at 51. The hysteresis must not be negative, or
    // the bounds of the clamp would cross.
    m_demand = std::clamp(m_demand, m_noticedTarget - play, m_noticedTarget + play);
    return std::clamp(m_demand + properties.offset, 0.0, 100.0);
}

// Returns the time that is left for moving once the stem has broken away.
double CValve::TakeUpFriction(double direction, double seconds)
{
    // The force is signed, so a reversal has to undo the old friction first: from +45 to -45 lbf
    // at 600 lbf/s takes 0.15 s, a start from zero 0.075 s.
    const double needed = std::max(0.0, properties.frictionLbf - direction * m_frictionForce) / properties.forceRateLbf;
    if (needed > seconds)
        m_frictionForce += direction * properties.forceRateLbf * seconds;
    else
        m_frictionForce = direction * properties.frictionLbf;
    return seconds - needed;
}

} // namespace testbed
