// The data sheet of the valve assembly that the configuration report prints, from what the device last answered.
#pragma once

#include "gui/pages/common/CGlobalSupport.h"
#include "platform/widgets/report/CReport.h"

/// Writes every label and value field of the sheet into the report's "Detail" section.
void FillValveDataSheet(widgets::CReport& report, const CGlobalSupport& support);
