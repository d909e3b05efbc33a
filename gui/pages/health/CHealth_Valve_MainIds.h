// The dialog template of CHealth_Valve_Main and its items.
#pragma once

#define IDD_HEALTH_VALVE 1077

// Flag rows take three identifiers each.
#define IDC_VALVE_CYCLES_FLAG 100
#define IDC_VALVE_TRAVEL_FLAG 103
#define IDC_CANNOT_OPEN_FLAG 106
#define IDC_CANNOT_SHUT_FLAG 109
#define IDC_OPENED_TOO_FAR_FLAG 112
#define IDC_CLOSED_TOO_FAR_FLAG 115

#define IDC_CYCLES 130
#define IDC_CYCLES_RESET 131
#define IDC_CYCLES_LINK 132
#define IDC_TRAVEL 133
#define IDC_TRAVEL_UNIT 134
#define IDC_TRAVEL_RESET 135
#define IDC_TRAVEL_LINK 136
