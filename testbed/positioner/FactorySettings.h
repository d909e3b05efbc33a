// The variables of a healthy positioner that has been calibrated on its valve and has run for a while.
#pragma once

namespace testbed {

class CVariableStore;

/// What is not named there is zero; measurements are left to the behaviours.
void LoadFactorySettings(CVariableStore& variables);

} // namespace testbed
