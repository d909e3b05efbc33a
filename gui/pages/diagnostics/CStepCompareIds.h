// The dialog template of CStepCompare.
#pragma once

#include "gui/pages/diagnostics/ComparePageIds.h"

#define IDD_STEP_COMPARE 364
