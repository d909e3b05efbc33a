// The dialog template of CAlarmMgtAnnunciate and its items. Each flag takes three identifiers (see PageIds.h).
#pragma once

#define IDD_ALARM_MANAGEMENT 1090

#define IDC_INITIALIZING 100
#define IDC_STROKE_CAL_REQUIRED 103
#define IDC_DIGITAL_COMMAND 106
#define IDC_TIGHT_SHUTOFF 109
#define IDC_STABILITY_LOCK 112
#define IDC_SQUAWK 115
#define IDC_TAMPER_LOCK 118
#define IDC_LCD_PRESENT 121
#define IDC_LEGEND_ACTIVE 124
