// The items that every signature test page has; a page numbers its own from 150.
#pragma once

#include "gui/pages/common/PageIds.h"

#define IDC_TEST_STATUS 100
#define IDC_ELAPSED 101
#define IDC_PROGRESS 102
#define IDC_START 103
#define IDC_STOP 104
#define IDC_RETRIEVE_BASELINE 105
#define IDC_LOAD 106
#define IDC_SAVE 107
#define IDC_PLOT 108
#define IDC_SET_BASELINE 109

// The curve boxes of the graph settings.
#define IDC_SHOW_POSITION 110
#define IDC_SHOW_COMMAND 111
#define IDC_SHOW_PILOT_COMMAND 112
#define IDC_SHOW_PILOT_POSITION 113

// Each setting is an entry and the place of its arrows.
#define IDC_START_POSITION 120
#define IDC_START_POSITION_SPIN 121
#define IDC_STOP_POSITION 122
#define IDC_STOP_POSITION_SPIN 123
#define IDC_HOLD_TIME 124
#define IDC_HOLD_TIME_SPIN 125
