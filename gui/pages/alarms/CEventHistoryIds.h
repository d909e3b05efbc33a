// The dialog template of CEventHistory and its items.
#pragma once

#define IDD_EVENT_HISTORY 206
#define IDB_CLEAR_HISTORY 520

#define IDC_CALIBRATION_HISTORY 100
#define IDC_ERROR_HISTORY 101
#define IDC_EVENT_HISTORY 102
#define IDC_HISTORY_GRID 103
#define IDC_PROGRESS 104
#define IDC_CLEAR_HISTORY 105
#define IDC_DESCRIPTION 106
