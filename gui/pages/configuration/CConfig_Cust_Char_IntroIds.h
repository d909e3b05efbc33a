// The dialog template of CConfig_Cust_Char_Intro and its items.
#pragma once

#define IDD_CHARACTERIZATION 428

#define IDC_WARNING_BANNER 100
#define IDC_NOTE_BANNER 101
#define IDC_CURVE_LIST 102
#define IDC_CUSTOMIZE 103
#define IDC_SWITCH_DIFFERS 104
#define IDC_PROGRESS 105
#define IDC_CURVE_PLOT 106
