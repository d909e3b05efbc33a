// What the alarm report prints below its header: the flags with their settings, values, masks and states.
#pragma once

#include "gui/pages/alarms/CReportedFlags.h"

#include <utility>

using ReportField = std::pair<std::wstring, std::wstring>;

/// From the model, which must hold the report's values and limits as just read, and from the flags as reported.
std::vector<ReportField> AlarmReportTexts(const CGlobalSupport& support, const CReportedFlags& flags);

/// A group's caption as a report prints it: a dialog writes an ampersand twice.
std::wstring HeadingText(std::wstring caption);
