// The dialog template of CRampTest and its own items.
#pragma once

#include "gui/pages/diagnostics/SignaturePageIds.h"

#define IDD_RAMP_TEST 268

#define IDC_RAMP_TIME 150
#define IDC_RAMP_TIME_SPIN 151
#define IDC_STROKE_LENGTH 152
#define IDC_STROKE_UNIT 153
#define IDC_ACTUATOR_SIZE 154
#define IDC_AREA_UNIT 155
#define IDC_BIDIRECTIONAL 156
#define IDC_INNER_LOOP 157
#define IDC_VIEW_RAMP 158
#define IDC_VIEW_SIGNAL 159
