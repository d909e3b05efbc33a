// A flag as a report prints it: its caption, and marks for whether it is active and whether it is masked.
#pragma once

#include "gui/pages/common/CGlobalSupport.h"
#include "platform/widgets/report/CReport.h"

#include <span>

struct ReportFlag {
    const wchar_t* labelField;
    const wchar_t* labelKey;
    const wchar_t* activeField;
    const wchar_t* maskField;
    ParameterId status; ///< the mask byte is the one at the same place in the mask block
    std::uint8_t bit;
};

/// From the model. A flag is masked when its mask bit is clear.
void FillReportFlags(widgets::CReport& report, const CGlobalSupport& support, std::span<const ReportFlag> flags);
