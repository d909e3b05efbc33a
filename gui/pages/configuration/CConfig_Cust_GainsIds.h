// The dialog template of CConfig_Cust_Gains and its items.
#pragma once

#define IDD_GAINS 432

#define IDC_P_OPEN 100
#define IDC_P_OPEN_SPIN 101
#define IDC_I_OPEN 102
#define IDC_I_OPEN_SPIN 103
#define IDC_D_OPEN 104
#define IDC_D_OPEN_SPIN 105
#define IDC_P_CLOSE 106
#define IDC_P_CLOSE_SPIN 107
#define IDC_I_CLOSE 108
#define IDC_I_CLOSE_SPIN 109
#define IDC_D_CLOSE 110
#define IDC_D_CLOSE_SPIN 111
#define IDC_OPEN_RATE 112
#define IDC_OPEN_RATE_SPIN 113
#define IDC_CLOSE_RATE 114
#define IDC_CLOSE_RATE_SPIN 115
#define IDC_OPEN_TIME 116
#define IDC_CLOSE_TIME 117
#define IDC_GAIN_DIAL 118
