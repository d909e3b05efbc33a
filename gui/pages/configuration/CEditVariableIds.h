// The dialog template of CConfig_Cust_Edit_Var and its items.
#pragma once

#define IDD_CONFIG_CUST_EDIT_VAR 223

#define IDC_VARIABLES 100
#define IDC_VALUE 101
#define IDC_RANGE_RESULT 102
#define IDC_LOW_LIMIT 103
#define IDC_HIGH_LIMIT 104
#define IDC_WARNING_PANEL 105
#define IDC_WARNING_TEXT 106
