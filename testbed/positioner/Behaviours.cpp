#include "testbed/positioner/Behaviours.h"

#include "testbed/positioner/CControlLoop.h"
#include "testbed/positioner/CDipSwitches.h"
#include "testbed/positioner/CDynamicVariables.h"
#include "testbed/positioner/CSensors.h"
#include "testbed/positioner/CWriteProtection.h"

namespace testbed {

std::vector<std::unique_ptr<CBehaviour>> CreateBehaviours(CPositioner& device)
{
    std::vector<std::unique_ptr<CBehaviour>> behaviours;
    behaviours.push_back(std::make_unique<CWriteProtection>(device));
    behaviours.push_back(std::make_unique<CDipSwitches>(device));
    behaviours.push_back(std::make_unique<CControlLoop>(device));
    behaviours.push_back(std::make_unique<CSensors>(device));
    behaviours.push_back(std::make_unique<CDynamicVariables>(device));
    return behaviours;
}

} // namespace testbed
