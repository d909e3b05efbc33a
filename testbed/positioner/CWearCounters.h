// Counts the strokes and reversals of the valve and of the pilot relay, and sets them back when told to.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

class CWearCounters : public CBehaviour {
public:
    explicit CWearCounters(CPositioner& device);

    void OnAdvance(double seconds) override;
    void OnWrite(ParameterId id) override;

private:
    struct Counter {
        ParameterId position;
        ParameterId travel; ///< in full strokes
        ParameterId cycles; ///< reversals of the direction
        std::optional<ParameterId> travelDeadband;
        std::optional<ParameterId> cycleDeadband;
        double counted = 0; ///< where the travel was last counted
        double strokes = 0; ///< travel not yet counted, since the counter holds whole strokes
        double extreme = 0; ///< the furthest point of the present direction
        int direction = 0;
    };

    double PositionOf(const Counter& counter) const;
    void Follow(Counter& counter);
    void Reset(ParameterId selector, Counter& counter);

    Counter m_valve;
    Counter m_pilot;
};

} // namespace testbed
