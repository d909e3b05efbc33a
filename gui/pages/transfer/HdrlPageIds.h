// The items that both HDRL pages have.
#pragma once

#include "gui/pages/common/PageIds.h"

#define IDC_VIEW_CONTROL_SIGNAL 432
#define IDC_VIEW_HDR 475
#define IDC_VIEW_LINEARITY 502
#define IDC_HDRL_PLOT 504
