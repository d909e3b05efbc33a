// The dialog template of CDashboard and its items.
#pragma once

#define IDD_DASHBOARD 106

#define IDC_COMMAND_VALUE 100
#define IDC_COMMAND_GAUGE 101
#define IDC_POSITION_VALUE 102
#define IDC_POSITION_GAUGE 103
#define IDC_DEVIATION 104
#define IDC_TIGHT_SHUTOFF 105
#define IDC_STABILITY_STATE 106
#define IDC_SOURCE_SWITCH 107
#define IDC_ANALOG_COMMAND 108
#define IDC_DIGITAL_COMMAND 109
#define IDC_DIGITAL_SPIN 110
#define IDC_THERMOMETER 111
#define IDC_TEMPERATURE 112
#define IDC_TEMPERATURE_UNIT 113
#define IDC_TRANSMIT 114
#define IDC_RECEIVE 115
#define IDC_SWITCHES_DIFFER 116

// Each DIP switch row has a box with the saved setting and a mark that shows whether the switch itself differs.
#define IDC_SWITCH_VALUE(row) (120 + 2 * (row))
#define IDC_SWITCH_MARK(row) (121 + 2 * (row))
