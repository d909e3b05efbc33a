// The dialog template of CConfig_Basic_DipSwitches and its items.
#pragma once

#define IDD_DIP_SWITCHES 211

#define IDC_TAMPER_LOCK 100
#define IDC_PIN 101
#define IDC_ORIENTATION 102
#define IDC_UPSIDE_DOWN 103
#define IDC_ARROW_UP 104
#define IDC_ARROW_DOWN 105
#define IDC_GAIN_DIAL 106
#define IDC_SQUAWK 107

// One for each row of switches, from the top.
#define IDC_SOFTWARE_SWITCH(row) (120 + (row))
#define IDC_PHYSICAL_SWITCH(row) (130 + (row))
