// The dialog template of CConfigUpDown and its items.
#pragma once

#define IDD_CONFIG_UPDOWN 1088

#define IDC_TITLE_PANEL 100
#define IDC_PROGRESS 101
#define IDC_ABORT 102
#define IDC_VARIABLES 103
#define IDC_LOAD 104
#define IDC_SAVE 105
#define IDC_PRINT_PARAMETERS 106
#define IDC_OUTCOME 107
