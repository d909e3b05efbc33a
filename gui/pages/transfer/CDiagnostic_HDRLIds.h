// The dialog template of CDiagnostic_HDRL and its items.
#pragma once

#include "gui/pages/transfer/HdrlPageIds.h"

#define IDD_DIAGNOSTIC_HDRL 1091

// A result that the curves cannot give leaves its item blank, and the printed report copies these
// texts as shown.
#define IDC_HD_AVERAGE 594
#define IDC_HD_MAXIMUM 595
#define IDC_REPEAT_AVERAGE 592
#define IDC_REPEAT_MAXIMUM 593
#define IDC_LINEARITY_ERROR 596
#define IDC_SETTLING_TIME 1813
#define IDC_SETTLING_TIME_SPIN 403
#define IDC_START_TIME 394
#define IDC_START_TIME_FORMAT 902
#define IDC_ELAPSED_TIME 395
#define IDC_HDRL_PROGRESS 506
// Of these four buttons, only Load stays enabled without a device.
#define IDC_HDRL_LOAD 454
#define IDC_HDRL_SAVE 453
#define IDC_HDRL_START 474
#define IDC_HDRL_STOP 501
