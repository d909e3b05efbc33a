// The dialog template of CConfig_Cust_Units and its items.
#pragma once

#define IDD_CONFIG_CUST_UNITS 221

#define IDC_ALL_UNITS 100
#define IDC_TEMPERATURE_UNITS 101
#define IDC_AREA_UNITS 102
#define IDC_DATE_FORMAT 103
#define IDC_TRAVEL_UNITS 104
#define IDC_TRIM_LINK 105
