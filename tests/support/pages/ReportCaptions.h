// Finds the captions of a printed report that label more than one thing: a value printed under another value's label.
#pragma once

#include "platform/widgets/report/PrintFolder.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace test {

/// Each fault in a line. The report's layout is read from its template in the folder; `shared` are the captions that
/// may stand for the same thing of different parts, each under its own part's heading.
std::vector<std::wstring> CaptionsOfManyValues(const widgets::PrintedReport& report,
                                               const std::filesystem::path& templates,
                                               const std::set<std::wstring>& shared);

} // namespace test
