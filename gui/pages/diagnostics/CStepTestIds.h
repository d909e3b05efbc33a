// The dialog template of CStepTest.
#pragma once

#include "gui/pages/diagnostics/SignaturePageIds.h"

#define IDD_STEP_TEST 266
