/*
 * Checks the two text helpers of the alarm reports as plain functions, without a page or a device.
 */
#include "gui/pages/alarms/AlarmReportTexts.h"
#include "gui/pages/alarms/EventHistories.h"

#include <gmock/gmock.h>

namespace {

// Just the first hyphen splits, and blanks around it go: "12   - Soft Stop - High" gives "12" and
// "Soft Stop - High". With no hyphen the whole caption is the text and the number is empty.
TEST(EventHistoryRow, TakesTheNumberBeforeTheFirstHyphenAndTheTextAfterIt)
{
    const std::pair<std::wstring, std::pair<std::wstring, std::wstring>> cases[] = {
        {L"88 - Position Deviation Alarm", {L"88", L"Position Deviation Alarm"}},
        {L"12   - Soft Stop - High", {L"12", L"Soft Stop - High"}},
        {L"Unknown condition", {L"", L"Unknown condition"}}, // no character is lost
        {L"7 -", {L"7", L""}},
        {L"", {L"", L""}},
    };
    for (const auto& [caption, expected] : cases) {
        const HistoryRow row = SplitIndicatorText(caption);
        EXPECT_EQ(std::pair(row.number, row.indicator), expected) << testing::PrintToString(caption);
    }
}

TEST(AlarmReportHeading, PrintsTheDoubledAmpersandOfADialogOnce)
{
    EXPECT_EQ(HeadingText(L"Cycles && Travel Status"), L"Cycles & Travel Status");
    EXPECT_EQ(HeadingText(L"Mode Status"), L"Mode Status");
}

} // namespace
