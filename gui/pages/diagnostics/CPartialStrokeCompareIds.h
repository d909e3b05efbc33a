// The dialog template of CPartialStrokeCompare and its own items.
#pragma once

#include "gui/pages/diagnostics/ComparePageIds.h"

#define IDD_PARTIAL_STROKE_COMPARE 368

// The results of both runs, and the difference of the times.
#define IDC_BREAKAWAY1 180
#define IDC_BREAKAWAY2 181
#define IDC_BREAKAWAY_DIFF 182
#define IDC_TARGET1 183
#define IDC_TARGET2 184
#define IDC_TARGET_DIFF 185
#define IDC_RESULT1 186
#define IDC_RESULT2 187
