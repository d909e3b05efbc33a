// The dialog template of CHealth_Ctrl_Main and its items.
#pragma once

#define IDD_HEALTH_CONTROL 388

// Flag rows take three identifiers each.
#define IDC_DEVIATION_FLAG 100
#define IDC_POSITION_LOW_FLAG 103
#define IDC_POSITION_HIGH_FLAG 106
#define IDC_PST_FLAG 109

#define IDC_DEVIATION 120
#define IDC_POSITION 121
#define IDC_PST_RESULT 122
#define IDC_DEVIATION_LINK 123
#define IDC_POSITION_LINK 124
#define IDC_PST_LINK 125
