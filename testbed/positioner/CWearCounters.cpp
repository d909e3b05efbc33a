/*
 * Turns the positions of valve and pilot relay into travel in full strokes and a count of
 * reversals, both kept in the device's variables. Each time step runs the same algorithm on both
 * counters, which differ in their variables and in that only the valve has dead bands. A write to
 * one of the reset selectors clears the travel or the cycles of its counter.
 */
#include "testbed/positioner/CWearCounters.h"

#include "testbed/positioner/CPositioner.h"

#include <cmath>

namespace testbed {
namespace {
// The values of the selectors VTVCReset and PTPCReset.
constexpr int kResetTravel = 1;
constexpr int kResetCycles = 2;
constexpr int kNoReset = 0;
constexpr double kFullStroke = 100;
} // namespace

CWearCounters::CWearCounters(CPositioner& device)
    : CBehaviour(device),
      m_valve{Param::position_percent_range, Param::PARAMETER_ValveTravel, Param::ValveCycles,
              Param::PARAMETER_TravelDeadband, Param::PARAMETER_CycleDeadband},
      m_pilot{Param::PilotPsnPct, Param::PARAMETER_PilotTravel, Param::PilotCycles}
{
    // Starting from the present position keeps the way from 0 to it from being counted as travel.
    for (Counter* counter : {&m_valve, &m_pilot})
        counter->counted = counter->extreme = PositionOf(*counter);
}

double CWearCounters::PositionOf(const Counter& counter) const
{
    // The valve's position comes straight from the model, without the rounding of its variable.
    return counter.position == Param::position_percent_range ? m_device.Valve().Position()
                                                             : m_device.Get(counter.position);
}

void CWearCounters::OnAdvance(double)
{
    Follow(m_valve);
    Follow(m_pilot);
}

// Movements within a dead band are not counted, so that the noise of a valve at rest wears nothing.
void CWearCounters::Follow(Counter& counter)
{
    const double position = PositionOf(counter);
    const double travelDeadband = counter.travelDeadband ? m_device.Get(*counter.travelDeadband) : 0;
    // Measured from the last counted point, so a slow creep adds up until it leaves the dead band;
    // then the whole distance counts, not just the part beyond the band.
    if (const double moved = std::abs(position - counter.counted); moved > travelDeadband) {
        counter.strokes += moved / kFullStroke;
        counter.counted = position;
        // Only whole strokes go to the variable: three moves of 40 % make 1.2 strokes, of which 1
        // is added and 0.2 carried on.
        const double whole = std::floor(counter.strokes);
        m_device.Set(counter.travel, m_device.Get(counter.travel) + whole);
        counter.strokes -= whole;
    }
    const double cycleDeadband = counter.cycleDeadband ? m_device.Get(*counter.cycleDeadband) : 0;
    const int direction = position > counter.extreme ? 1 : position < counter.extreme ? -1 : 0;
    if (direction == 0)
        return;
    // The first movement only sets the direction and counts no cycle; going on the same way just
    // moves the extreme.
    if (direction == counter.direction || counter.direction == 0) {
        counter.direction = direction;
        counter.extreme = position;
    } else if (std::abs(position - counter.extreme) > cycleDeadband) {
        // Counts a reversal once the position is more than the dead band back from the extreme.
        // With a band of 1 and an extreme of 60, 59.2 changes nothing, while 58.9 adds a cycle and
        // becomes the new extreme.
        m_device.Set(counter.cycles, m_device.Get(counter.cycles) + 1);
        counter.direction = direction;
        counter.extreme = position;
    }
}

void CWearCounters::OnWrite(ParameterId id)
{
    if (id == Param::VTVCReset)
        Reset(id, m_valve);
    else if (id == Param::PTPCReset)
        Reset(id, m_pilot);
}

void CWearCounters::Reset(ParameterId selector, Counter& counter)
{
    const int which = m_device.GetInt(selector);
    if (which == kResetTravel) {
        m_device.Set(counter.travel, 0);
        // The carried fraction goes too, or the first new stroke would be counted early.
        counter.strokes = 0;
    } else if (which == kResetCycles)
        m_device.Set(counter.cycles, 0);
    // The selector returns to 0 whatever was written; a value other than 1 or 2 clears nothing.
    m_device.Set(selector, kNoReset);
}

} // namespace testbed
