// The dialog templates of the tight shutoff and soft limit pages and their items.
#pragma once

#define IDD_CONFIG_CUST_CUTOFF 217
#define IDD_CONFIG_CUST_SOFTLIMITS 239

#define IDC_UPPER_VALUE 100
#define IDC_UPPER_SPIN 101
#define IDC_LOWER_VALUE 102
#define IDC_LOWER_SPIN 103
#define IDC_ALERTS_LINK 104
#define IDC_ILLUSTRATION_TITLE 105
#define IDC_ILLUSTRATION 106
#define IDC_RANGE_BRACE 107
#define IDC_HIGH_MARKER 108
#define IDC_LOW_MARKER 109
#define IDC_POSITION_LEGEND 110
#define IDC_COMMAND_LEGEND 111
