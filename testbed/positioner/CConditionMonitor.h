// Raises the status flags of modes and exceeded limits, and names the gravest flag that is not masked in PriorityBit.
#pragma once

#include "testbed/positioner/CBehaviour.h"
#include "testbed/positioner/StatusFlags.h"

namespace testbed {

/// A flag is touched only when its condition comes or goes, so what a test or another behaviour has set stays.
class CConditionMonitor : public CBehaviour {
public:
    /// Nothing is masked at first.
    explicit CConditionMonitor(CPositioner& device);

    void OnAdvance(double seconds) override;
    void Update() override;

private:
    void WatchModes();
    void WatchLimits();
    void Report(int flag, bool present);
    /// Only the graver of the two is raised; the alarm's flag follows the warning's.
    void ReportLevel(int warningFlag, bool warning, bool alarm);
    int GravestFlag() const;

    FlagSet m_present;
    double m_secondsOffTarget = 0;
};

} // namespace testbed
