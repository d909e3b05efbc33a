/*
 * Pins down how CConversions turns values into texts and back: the exact output, the limits of
 * each integer type, and the message with which a bad text is refused. FailureOf turns an
 * exception into its message, so that the refusals can be compared as plain texts.
 */
#include "common/CConversions.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using C = CConversions;

// Gives the message of the std::exception that the conversion throws, or "none" if it returns; an
// exception of another kind passes through and fails the test.
std::string FailureOf(const std::function<void()>& conversion)
{
    try {
        conversion();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "none";
}

TEST(Conversions, ValuesBecomeTexts)
{
    // These are 18 significant digits, one more than a double needs to be read back exactly, so
    // 0.1 shows its binary error.
    EXPECT_EQ(C::to_string(0.1), L"0.100000000000000006");
    EXPECT_EQ(C::to_string(1.0), L"1");
    EXPECT_EQ(C::to_string(1e20), L"1e+20");
    EXPECT_EQ(C::to_string(true), L"1");
    // A short is taken for a VARIANT_BOOL, whose true is -1, so 1 does not count as true.
    EXPECT_EQ(C::to_string(short{-1}), L"VARIANT_TRUE");
    EXPECT_EQ(C::to_string(short{1}), L"VARIANT_FALSE");
    EXPECT_EQ(C::to_string(4294967295ul), L"4294967295");
    // A byte is written as a number, not as the character with that code.
    EXPECT_EQ(C::to_string(std::uint8_t{200}), L"200");
}

TEST(Conversions, TextsBecomeValuesUpToTheLimitsOfTheirTypes)
{
    EXPECT_EQ(C::to_long(L" 42"), 42);
    EXPECT_EQ(C::to_long(L"+2147483647"), INT32_MAX);
    EXPECT_EQ(C::to_long(L"-2147483648"), INT32_MIN);
    EXPECT_EQ(C::to_ulong(L"4294967295"), UINT32_MAX);
    EXPECT_EQ(C::to_short(L"-32768"), -32768);
    EXPECT_EQ(C::to_ushort(L"65535"), 65535);
    EXPECT_EQ(C::to_uchar(L"0xfF", 16), 255);
    // Base 0 lets the prefix choose, so the leading zero means octal; without a base the same text
    // is decimal.
    EXPECT_EQ(C::to_long(L"010", 0), 8);
    EXPECT_EQ(C::to_long(L"010"), 10);
    EXPECT_EQ(C::to_double(L" -1.5e2"), -150.0);
    EXPECT_EQ(C::to_double(L".5"), 0.5);
    EXPECT_TRUE(C::to_bool(L"true"));
    EXPECT_FALSE(C::to_bool(L""));
}

TEST(Conversions, TextThatIsNoNumberIsRefused)
{
    // The escape \x0134 is one character, U+0134, whose low byte happens to be the digit 4;
    // narrowing the text would make it a number.
    for (const wchar_t* text : {L"42 ", L" ", L"x", L"1,5", L"-", L"--1", L"+-1", L"- 1", L"\x0134", L"nan", L"inf"}) {
        EXPECT_EQ(FailureOf([&] { C::to_long(text); }), "Input format is not valid") << text;
        EXPECT_EQ(FailureOf([&] { C::to_double(text); }), "Input format is not valid") << text;
    }
    // The C function strtoul accepts a minus sign and wraps the value, so the sign has to be
    // refused separately, even before a zero.
    for (const wchar_t* text : {L"-1", L" -1", L"\t-0"})
        EXPECT_EQ(FailureOf([&] { C::to_ulong(text); }), "Input format is not valid") << text;
    EXPECT_EQ(FailureOf([] { C::to_bool(L"TRUE"); }), "Input format is not valid");
    EXPECT_EQ(FailureOf([] { C::to_double(L""); }), "Input is empty");
    EXPECT_THROW(C::to_long(L""), std::invalid_argument);
}

TEST(Conversions, NumbersBeyondTheirTypeAreRefused)
{
    const std::function<void()> conversions[] = {
        [] { C::to_long(L"2147483648"); },  [] { C::to_long(L"-2147483649"); },
        [] { C::to_ulong(L"4294967296"); }, [] { C::to_ulong(L"99999999999999999999999"); },
        [] { C::to_short(L"32768"); },      [] { C::to_ushort(L"65536"); },
        [] { C::to_uchar(L"256"); },        [] { C::to_double(L"1e999"); },
    };
    // Taken by reference, so that the pointer difference printed on failure is the entry's index.
    for (const auto& conversion : conversions)
        EXPECT_EQ(FailureOf(conversion), "Value is out of range") << &conversion - conversions;
}

TEST(Conversions, BytesTravelAsPairsOfHexadecimalDigits)
{
    const std::vector<std::uint8_t> bytes = {0x0A, 0xFF};
    EXPECT_EQ(C::to_hex_string(bytes), L"0AFF");
    EXPECT_EQ(C::to_byte_array(L"0aFf"), bytes);
    EXPECT_EQ(C::to_hex_string(nullptr, 0), L"");
    EXPECT_EQ(FailureOf([] { C::to_hex_string(nullptr, 1); }), "Input values are inconsistent");
    EXPECT_EQ(FailureOf([] { C::to_byte_array(L"0AF"); }), "Invalid argument at CConversions::to_byte_array");
    // Each text has an even length and so gets past the check for pairs; a sign or a blank is no
    // digit, though number parsers accept it in front.
    for (const wchar_t* text : {L"-1", L"+1", L" 1", L"0G"})
        EXPECT_EQ(FailureOf([&] { C::to_byte_array(text); }), "Input format is not valid") << text;
}

} // namespace
