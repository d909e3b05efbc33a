// The dialog template of CConfig_Info_Hart and its items.
#pragma once

#define IDD_CONFIG_INFO_HART 236

#define IDC_DEVICE_TYPE 100
#define IDC_MESSAGE 101
#define IDC_DESCRIPTOR 102
#define IDC_YEAR 103
#define IDC_MONTH 104
#define IDC_DAY 105
#define IDC_TODAY 106
#define IDC_SYNC_DATE 107
#define IDC_HOURS 108
#define IDC_LIFETIME_HIGH 109
#define IDC_LIFETIME_LOW 110
#define IDC_FIRMWARE 111
#define IDC_HARDWARE 112
