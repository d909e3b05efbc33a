// The dialog template of CPartialStroke and its own items.
#pragma once

#include "gui/pages/diagnostics/SignaturePageIds.h"

#define IDD_PARTIAL_STROKE 274

#define IDC_PST_RAMP_TIME 150
#define IDC_PST_RAMP_TIME_SPIN 151
#define IDC_TIME_LIMIT 152
#define IDC_TIME_LIMIT_SPIN 153
#define IDC_BREAKAWAY_TIME 154
#define IDC_TIME_TO_TARGET 155
#define IDC_PST_RESULT 156
#define IDC_RETRIEVE_LAST 157
