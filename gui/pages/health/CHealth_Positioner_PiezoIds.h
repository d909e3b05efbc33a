// The dialog template of CHealth_Positioner_Piezo and its items.
#pragma once

#define IDD_HEALTH_PIEZO 451

#define IDC_PIEZO_GAUGE 100
#define IDC_PIEZO 101
#define IDC_LOW_ALARM 102
#define IDC_LOW_WARNING 103
#define IDC_HIGH_WARNING 104
#define IDC_HIGH_ALARM 105
#define IDC_LOW_ALARM_MARK 106
#define IDC_LOW_WARNING_MARK 107
#define IDC_HIGH_WARNING_MARK 108
#define IDC_HIGH_ALARM_MARK 109
