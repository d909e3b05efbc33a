// The dialog templates of the calibration pages and their items.
#pragma once

#define IDD_CALIBRATION_TRIPLE 1081
#define IDD_CALIBRATION_ZERO_SUPPLY 421
#define IDD_CALIBRATION_ANALOG_IN 261
#define IDD_CALIBRATION_ANALOG_OUT 260
#define IDD_CALIBRATION_ERRORS 1089

// Items that several of the pages have
#define IDC_START 100
#define IDC_ABORT 101
#define IDC_INITIALS 102
#define IDC_LAST_DATE 103
#define IDC_LAST_BY 104
#define IDC_LAST_DATE_LABEL 105
#define IDC_LAST_BY_LABEL 106
#define IDC_HISTORY_LINK 107
#define IDC_INSTRUCTIONS 108
#define IDC_FINISH 109
#define IDC_COUNT 110

// Stroke calibration
#define IDC_STATE 120
#define IDC_PROGRESS 121
#define IDC_POSITION 122
#define IDC_ERROR_LINK 123
#define IDC_HISTORY_HEADING 124

// Analog input calibration
#define IDC_ACCEPT 130
#define IDC_LOOP_CURRENT 131

// Analog output calibration
#define IDC_TODAY 140
#define IDC_DATES_LINK 141
#define IDC_DA_COUNT 142
#define IDC_GAUGE 143
#define IDC_SERVICE 144
#define IDC_CARD 145

// Supply sensor zero
#define IDC_CAPTURE 150
#define IDC_STROKE_LINK 151

// Calibration errors: the flag rows, three identifiers each
#define IDC_FLAG_FIRST 200
#define IDC_FLAG_ROW(row) (IDC_FLAG_FIRST + 3 * (row))
