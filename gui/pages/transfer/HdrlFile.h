// The HDRL test file, which the test page writes and both HDRL pages read: the plot's curves, with the test date and
// the settling time in "TestSettings" and the device's tag in "TagName".
#pragma once

#include "gui/pages/diagnostics/CTestFile.h"
#include "gui/pages/transfer/CHdrlAnalysis.h"

namespace hdrl {

/// The points of "TestSettings".
enum Setting { kMonth, kDay, kYear, kSettlingTime, kSettingCount };

inline constexpr TestFileKind kFile{
    .extension = L"hdrl",
    .filterKey = L"HDRL_FILE_FILTER",
    .openTitleKey = L"FILEOPENHDRL",
    .saveTitleKey = L"FILESAVEHDRLAS",
    .nameKey = L"HDRL",
    .settingsChannel = kSettings,
    .tagChannel = kTag,
    .tagEncoding = TagEncoding::LowByte,
    .settingsCount = kSettingCount,
};

} // namespace hdrl
