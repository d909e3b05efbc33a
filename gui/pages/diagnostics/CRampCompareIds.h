// The dialog template of CRampCompare.
#pragma once

#include "gui/pages/diagnostics/ComparePageIds.h"

#define IDD_RAMP_COMPARE 361
