// The dialog template of CTechnicianValues and its items.
#pragma once

#define IDD_TECHNICIAN_VALUES 411

#define IDC_LOOP_COUNT 100
#define IDC_LOOP_CURRENT 101
#define IDC_PILOT_COMMAND 102
#define IDC_HALL_COUNT 103
#define IDC_HALL_VOLTS 104
#define IDC_STEM_POSITION 105
#define IDC_STEM_COUNT_LABEL 106
#define IDC_STEM_COUNT 107
#define IDC_RETRIES 108
