#include "gui/pages/common/CRestoringWrites.h"

#include <gmock/gmock.h>

namespace {

// A write is taken once the positioner gives its value back: a fraction comes back as the 32 bits it is kept in, a
// whole number as it was written.
TEST(RestoringWrites, TakesTheNormalValueBackAsTheSameNumber)
{
    const struct {
        const wchar_t* shown;
        const wchar_t* normal;
        bool same;
    } cases[] = {
        {L"0", L"0", true},
        {L"0.0", L"0", true},
        {L"-5", L"-5", true},
        {L"1", L"0", false},
        {L"34", L"34", true},
        {L"37.33333206176758", L"37.3333333", true}, // the float nearest to the written value
        {L"37.33330154418945", L"37.3333333", false},
        {L"0.10000000149011612", L"0.1", true},
        {L"0.1", L"0.1", true},
        {L"16777216", L"16777217", false}, // one float, two whole numbers
        {L"", L"0", false},
        {L"Off", L"0", false},
    };
    for (const auto& [shown, normal, same] : cases)
        EXPECT_EQ(CRestoringWrites::IsSameNumber(shown, normal), same) << testing::PrintToString(shown);
}

} // namespace
