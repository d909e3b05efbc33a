// The dialog template of CPControl and its items.
#pragma once

#define IDD_PRESSURE_CONTROL 481

#define IDC_STABILITY 100
#define IDC_WINDOW 101
#define IDC_WINDOW_SPIN 102
#define IDC_CONTROL_STATUS 103
