// The dialog template of CHealth_Act_Main and its items.
#pragma once

#define IDD_HEALTH_ACTUATOR 1080

#define IDC_SUPPLY_LOW_FLAG 100
