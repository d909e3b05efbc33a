// The dialog template of CDataLogger and its items.
#pragma once

#include "gui/pages/common/PageIds.h"

#define IDD_DATA_LOGGER 254

// The curve boxes.
#define IDC_LOG_POSITION 100
// The curve boxes run on without a gap from 100 to 105.
#define IDC_LOG_ANALOG_COMMAND 101
#define IDC_LOG_COMMAND 102
#define IDC_LOG_PILOT_POSITION 103
#define IDC_LOG_PILOT_COMMAND 104
#define IDC_LOG_TEMPERATURE 105
// Follows the curve boxes directly but is not one of them, so a loop over the boxes must end at
// IDC_LOG_TEMPERATURE, 105.
#define IDC_UNCHECK_ALL 106

#define IDC_INTERVAL 110
#define IDC_DURATION 111
#define IDC_DURATION_SPIN 112
#define IDC_DURATION_UNIT 113

#define IDC_ELAPSED_DAYS 120
#define IDC_ELAPSED_HOURS 121
#define IDC_ELAPSED_MINUTES 122
#define IDC_ELAPSED_SECONDS 123

#define IDC_LOG_PLOT 140
#define IDC_LOG_LOAD 141
#define IDC_LOG_SAVE 142
#define IDC_LOG_START 143
#define IDC_LOG_STOP 144
