/*
 * Makes the behaviours of a positioner and fixes, by their places in one list, the order in which
 * they are constructed and their hooks run.
 */
#include "testbed/positioner/Behaviours.h"

#include "testbed/positioner/CCalibrationRecords.h"
#include "testbed/positioner/CClock.h"
#include "testbed/positioner/CCommandCalibration.h"
#include "testbed/positioner/CConditionMonitor.h"
#include "testbed/positioner/CControlLoop.h"
#include "testbed/positioner/CDipSwitches.h"
#include "testbed/positioner/CDynamicVariables.h"
#include "testbed/positioner/CEventLog.h"
#include "testbed/positioner/CHistograms.h"
#include "testbed/positioner/COutputCardCalibration.h"
#include "testbed/positioner/CSensors.h"
#include "testbed/positioner/CSignatureTests.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "testbed/positioner/CUserUnits.h"
#include "testbed/positioner/CWearCounters.h"
#include "testbed/positioner/CWriteProtection.h"

namespace testbed {

// The caller owns the behaviours, but each keeps a reference to the device, which must outlive
// them. Constructors already set variables during this call, as CClock does with the date, so the
// device must be ready to take them.
std::vector<std::unique_ptr<CBehaviour>> CreateBehaviours(CPositioner& device)
{
    std::vector<std::unique_ptr<CBehaviour>> behaviours;
    // First in the list, so its CheckWrite is asked before the others'.
    behaviours.push_back(std::make_unique<CWriteProtection>(device));
    behaviours.push_back(std::make_unique<CDipSwitches>(device));
    behaviours.push_back(std::make_unique<CControlLoop>(device));
    behaviours.push_back(std::make_unique<CSensors>(device));
    behaviours.push_back(std::make_unique<CUserUnits>(device));
    behaviours.push_back(std::make_unique<CDynamicVariables>(device));
    behaviours.push_back(std::make_unique<CWearCounters>(device));
    behaviours.push_back(std::make_unique<CHistograms>(device));
    behaviours.push_back(std::make_unique<CClock>(device));
    behaviours.push_back(std::make_unique<CStrokeCalibration>(device));
    behaviours.push_back(std::make_unique<CCommandCalibration>(device));
    behaviours.push_back(std::make_unique<COutputCardCalibration>(device));
    // Stamps analog output calibrations with the date and time variables that CClock keeps.
    behaviours.push_back(std::make_unique<CCalibrationRecords>(device));
    behaviours.push_back(std::make_unique<CSignatureTests>(device));
    // These two judge what all the others have published.
    behaviours.push_back(std::make_unique<CConditionMonitor>(device));
    // Behind the condition monitor, so the flags that one sets in an Update are in place when this
    // one's turn comes.
    behaviours.push_back(std::make_unique<CEventLog>(device));
    return behaviours;
}

} // namespace testbed
