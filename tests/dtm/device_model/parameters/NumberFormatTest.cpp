/*
 * Checks that a printf-style pattern is filled with doubles, each converted to what its conversion
 * expects.
 */
#include "dtm/device_model/parameters/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, ConvertsEachNumberToSuitItsConversion)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%.2f to %5.2f", L"-2.75 to  7.00"},
        {L"%d to %lu %%", L"-2 to 7 %"},
        {L"%06.1f|%-3d|", L"-002.8|7  |"},
        {L"%s to %+g", L"-2.75 to +7"},
        {L"%.1e", L"-2.8e+00"},
        // What would read or write memory in printf stays as it is written.
        {L"%n %p %*d %d %d %s %", L"%n %p %*d -2 7 %s %"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatNumbers(pattern, {-2.75, 7}), expected);
    // Cut towards zero, and shown without a minus sign.
    EXPECT_EQ(FormatNumbers(L"%d", {-0.5}), L"0");
    // The precision is held to 99: 309 digits before the point, the point and 99 after it make 409
    // characters.
    EXPECT_EQ(FormatNumbers(L"%.99999999999f", {1e308}).size(), 309u + 1 + 99);
}
