/*
 * Checks texts, dates and times, which are tested as a whole before their bytes are stored. Typed
 * entries are refused with a reason and leave the memory unchanged, while direct calls on the
 * value wrapper throw. Raw bytes from the device skip the tests for entries and are shown as they
 * come.
 */
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

using enum EValueType;
using TextParameter = ParameterFixture;
using CalendarParameter = ParameterFixture;

TEST_F(TextParameter, PackedTextIsUpperCaseAndFilledWithSpaces)
{
    auto& tag = *factory.CreateStringParameter(1, L"tag", EPackedAscii, 8);
    // What a packed text shows before its first entry.
    EXPECT_EQ(tag.GetValueText(), L"????????");
    Enter(tag, L"abc");
    EXPECT_EQ(tag.GetValueText(), L"ABC     ");

    EXPECT_EQ(RefusalOf(tag, L"123456789"), L"The text may have at most 8 characters.");
    // The last character is 0x141. Cut to one byte it would be 0x41, the letter A, so it has to be
    // refused before it is narrowed.
    for (const wchar_t* text : {L"AB{", L"A\tB", L"\u00E4", L"\u0141"})
        EXPECT_THAT(RefusalOf(tag, text), testing::StartsWith(L"Only the letters"));
    // Four packed characters fill three bytes. Six would need four and a half, so the length is
    // refused and the buffer keeps the 6 bytes of the first text.
    EXPECT_THROW(factory.CreateStringParameter(2, L"odd", EPackedAscii, 6), std::range_error);
    EXPECT_EQ(buffer.GetSize(), 6u);
}

TEST_F(TextParameter, AsciiTextIsFilledWithZerosAndKeepsToOneByteACharacter)
{
    auto& initials = *factory.CreateStringParameter(1, L"initials", EAscii, 4);
    // Fills all four places first, so that a leftover Y or Z would show after the shorter entry.
    Enter(initials, L"WXYZ");
    Enter(initials, L"AB");
    EXPECT_EQ(initials.GetValueText(), std::wstring(L"AB\0\0", 4));

    EXPECT_EQ(RefusalOf(initials, L"ABCDE"), L"The text may have at most 4 characters.");
    EXPECT_EQ(RefusalOf(initials, L"\u0141K"), L"The text contains a character that the device cannot store.");
    EXPECT_THROW(initials.GetValueWrapper().SetString(L"ABCDE"), std::range_error);
}

TEST_F(CalendarParameter, ADateIsCheckedWholeBeforeAnythingIsStored)
{
    auto& date = *factory.CreateDateParameter(1, L"date");
    EXPECT_EQ(date.GetValueText(), L"2000-01-01");
    // The year is stored in one byte counted from 1900, so 2156 is one past the last. 1900 itself
    // is refused as an entry, though the raw zeros further down are shown with it.
    for (const wchar_t* text :
         {L"2024-13-05", L"2024-05-32", L"1900-05-05", L"2156-05-05", L"2024-05", L"05/06/2024", L""})
        EXPECT_THAT(RefusalOf(date, text), testing::HasSubstr(L"yyyy-mm-dd"));
    EXPECT_THROW(date.GetValueWrapper().SetYear(1900), std::range_error);

    date.SetRawValue(Bytes{0, 0, 0});
    EXPECT_EQ(date.GetValueText(), L"1900-00-00");
}

TEST_F(CalendarParameter, ATimeFollowsItsFormat)
{
    auto& stamp = *factory.CreateTimeParameter(1, L"t", ETimeFormat::DateAndTime);
    auto& clock = *factory.CreateTimeParameter(2, L"t", ETimeFormat::TimeOfDay);
    auto& span = *factory.CreateTimeParameter(3, L"t", ETimeFormat::DaysAndTime);

    EXPECT_EQ(stamp.GetValueText(), L"1984-01-01 00:00:00.000");
    Enter(stamp, L"1985-01-02 01:00:00.005");
    // Days count from 1984-01-01. 1984 is a leap year with 366 days, and one more leads to 2
    // January: 367. One hour and 5 ms make 3600005.
    EXPECT_EQ(stamp.GetValueWrapper().GetDays(), 367);
    EXPECT_EQ(stamp.GetValueWrapper().GetMilliseconds(), 3600005u);
    EXPECT_EQ(stamp.GetValueText(), L"1985-01-02 01:00:00.005");
    // 90000000 ms are 25 hours, and they are shown without wrapping at midnight, although an entry
    // may name only the hours 0 to 23.
    clock.GetValueWrapper().SetMilliseconds(90000000);
    EXPECT_EQ(clock.GetValueText(), L"25:00:00.000");

    EXPECT_EQ(RefusalOf(stamp, L"1983-01-01 00:00:00.000"), L"wrong year number (1984-2168).");
    // The year passes its own test, but 181 years are more than 66000 days and do not fit the
    // 16-bit day count.
    EXPECT_EQ(RefusalOf(stamp, L"2165-01-01 00:00:00.000"), L"Invalid time format.");
    // Hour and minute are both out of range; the hour is reported.
    EXPECT_EQ(RefusalOf(clock, L"24:60:00.000"), L"wrong hour number (0-23).");
    EXPECT_EQ(RefusalOf(clock, L"12:00"), L"wrong time format.");
    EXPECT_EQ(RefusalOf(span, L"70000Days-01:00:00.000"), L"wrong days number (0-65535).");
}
