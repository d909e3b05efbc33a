// The dialog template of CConfig_Cust_Char and its items.
#pragma once

#define IDD_CUSTOM_CHARACTERIZATION 290

#define IDC_CURVE_PLOT 100
#define IDC_FACTOR 101
#define IDC_EQUAL_PERCENTAGE 102
#define IDC_RESET_CURVE 103
#define IDC_INHERENT_HEADING 104
#define IDC_WARNING_BANNER 105
#define IDC_SETTING 106
#define IDC_LOAD 107
#define IDC_SAVE 108
#define IDC_PROGRESS 109

// The steps of the linkage procedure, 0 to 4; the last one is only a reminder.
#define IDC_STEP(step) (110 + (step))
#define IDC_ARM_LENGTH 116
#define IDC_ARM_UNIT 117
#define IDC_STROKE_LENGTH 118
#define IDC_STROKE_UNIT 119
#define IDC_POSITION 120
#define IDC_LINKAGE_RESULT 121
#define IDC_CALCULATE 122

// For the points 0 to 20 of the curve; the end points have no spin.
#define IDC_INPUT(point) (200 + (point))
#define IDC_OUTPUT(point) (230 + (point))
#define IDC_OUTPUT_SPIN(point) (260 + (point))
