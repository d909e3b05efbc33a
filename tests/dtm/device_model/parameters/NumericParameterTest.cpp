/*
 * Checks numbers on their way between the typed text and the stored value. An entry is divided by
 * the factor, tested against the ranges and the type, and stored; display multiplies by the factor
 * again and applies the format. The last test goes past the text and uses the typed access of the
 * value wrapper, which refuses numbers that its type cannot hold.
 */
#include "dtm/device_model/parameters/CScalingFactorCalculationObject.h"
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

using enum EValueType;
using NumericParameter = ParameterFixture;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(NumericParameter, EveryHundredthSurvivesEntryAndOnlyRealFractionsAreCut)
{
    auto& number = *factory.CreateScaledParameterWithFormats(1, L"n", EInt16, -32768, 32767, 0.01, L"%.2f", L"");
    // An int, because a 16-bit counter could not pass 32767 to end the loop.
    for (int device = -32768; device <= 32767; ++device) {
        // Adding 100 and dropping the first digit keeps the leading zero: 5 gives 105 and then 05.
        const std::wstring cents = std::to_wstring(100 + std::abs(device) % 100).substr(1);
        // The sign is written separately, since -5 / 100 is 0 and would lose it; -5 has to read
        // -0.05.
        const std::wstring text = (device < 0 ? L"-" : L"") + std::to_wstring(std::abs(device) / 100) + L"." + cents;
        Enter(number, text);
        ASSERT_EQ(number.GetValueWrapper().GetInt16(), device);
        ASSERT_EQ(number.GetValueText(), text);
    }
    // 0.289999 / 0.01 is 28.9999 and is cut to 28. The loop above covers the other side: 0.29 /
    // 0.01 can come out just below 29 as a double and must still be stored as 29.
    Enter(number, L"0.289999");
    EXPECT_EQ(number.GetValueText(), L"0.28");
    Enter(number, L"-0.299");
    EXPECT_EQ(number.GetValueText(), L"-0.29");
}

TEST_F(NumericParameter, RefusesWhatLiesOutsideItsRangesInTheUnitsOfTheEntry)
{
    auto& number = *factory.CreateScaledParameter(1, L"n", EUInt16, 0, 1000, 0.1);
    // Adds a second range beside the first. With the factor 0.1 they accept 0 to 100 and 200 to
    // 300 as typed, so 100.1 falls into the gap. The message and the maximum name the first range.
    number.SetRange(2000, 3000);
    for (const wchar_t* text : {L"0", L"100", L"200", L"300"})
        Enter(number, text);
    for (const wchar_t* text : {L"-0.1", L"100.1", L"300.1"})
        EXPECT_EQ(RefusalOf(number, text), L"The value must lie between 0 and 100.");
    EXPECT_EQ(number.GetMaximumText(), L"100");

    auto& single = *factory.CreateScaledParameter(2, L"f", EFloat, 0, 65.535f, 1000);
    // The limit is given in the units of the entry: 65.535 times 1000.
    EXPECT_EQ(RefusalOf(single, L"65536"), L"The value must lie between 0 and 65535.");
    for (const wchar_t* text : {L"", L"12 mm", L"1,5", L"nan"})
        EXPECT_EQ(RefusalOf(single, text), L"The entry is not a valid number.");
}

TEST_F(NumericParameter, RefusesWhatDoesNotFitItsType)
{
    const std::tuple<EValueType, const wchar_t*, const wchar_t*> cases[] = {
        {EUInt8, L"300", L"0 and 255."},          {EUInt8, L"-5", L"0 and 255."},
        {EInt16, L"40000", L"-32768 and 32767."}, {EInt24, L"-8388609", L"-8388608 and 8388607."},
        {EUInt32, L"1e30", L"0 and 4294967295."}, {EFloat, L"1e39", L"-3.4028235e+38 and 3.4028235e+38."},
    };
    ParameterId id = 0;
    for (const auto& [type, text, bounds] : cases)
        EXPECT_THAT(RefusalOf(*factory.CreateNumericParameter(++id, L"n", type), text), testing::EndsWith(bounds));

    // The declared range is cut to what the type can hold, so its lower end becomes 0.
    auto& year = *factory.CreateRangedParameter(++id, L"wider than its type", EUInt8, -32768, 99);
    EXPECT_EQ(RefusalOf(year, L"-1"), L"The value must lie between 0 and 99.");
    // The bypass lifts the declared range but not the type's: 255 is above 99 and now passes,
    // while 256 does not fit a byte and is still refused.
    year.SetRangeCheckBypass(true);
    Enter(year, L"255");
    RefusalOf(year, L"256");
}

TEST_F(NumericParameter, ShowsItsValueByItsFormat)
{
    auto& number = *factory.CreateNumericParameter(1, L"n", EFloat);
    // The nearest float to 12.345 is a little above it, and without a factor all of its digits are
    // shown.
    number.GetValueWrapper().SetFloat(12.345f);
    EXPECT_EQ(number.GetValueText(), L"12.3450002670288086");

    number.SetFactor(2);
    const std::pair<const wchar_t*, const wchar_t*> formats[] = {
        {L"", L"24.69"}, {L"%.1f", L"24.7"}, {L"%d", L"24"}, {L"%.1", L"12.3450002670288086"}};
    for (const auto& [format, text] : formats) {
        number.SetDisplayFormat(format);
        EXPECT_EQ(number.GetValueText(), text);
    }

    std::wstring error;
    EXPECT_TRUE(number.CheckRange(error));
    // Low byte first this is 0x7FA00000, a NaN; the bytes further down are 0x7F800000, infinity.
    // Each has its own text in place of a number, and both fail the range test.
    number.SetRawValue(Bytes{0x00, 0x00, 0xA0, 0x7F});
    EXPECT_EQ(number.GetValueText(), L"-/-");
    EXPECT_FALSE(number.CheckRange(error));
    number.SetRawValue(Bytes{0x00, 0x00, 0x80, 0x7F});
    EXPECT_EQ(number.GetValueText(), L">>>");
    EXPECT_FALSE(number.CheckRange(error));
}

TEST_F(NumericParameter, ACalculationObjectReplacesTheFactor)
{
    auto& number = *factory.CreateScaledParameter(1, L"n", EInt32, 0, 2000000, 5);
    // With the factor 5 an entry of 1 would be 0.2 in the device and be cut to 0. The calculation
    // object takes over in both directions: 1 is stored as 1000000 and shown as 1 again.
    number.GetOptions().calculation = std::make_unique<CScalingFactorCalculationObject>(0);
    Enter(number, L"1");
    EXPECT_EQ(number.GetValueWrapper().GetInt32(), 1000000);
    EXPECT_EQ(number.GetValueText(), L"1");
}

TEST_F(NumericParameter, AnInitialValueGoesThroughTheRangeTest)
{
    // The initial value is in the units of the entry: 1 / 0.01 stores 100.
    EXPECT_EQ(factory.CreateScaledParameterWithInitial(1, L"n", EInt16, 0, 500, 0.01, 1)->GetRawData(),
              (Bytes{100, 0}));
    // 1 lies below the minimum of 5, so it is not stored and the memory keeps its 0. The parameter
    // is created all the same.
    EXPECT_EQ(factory.CreateScaledParameterWithInitial(2, L"n", EInt16, 5, 500, 1, 1)->GetRawData(), (Bytes{0, 0}));
    // An enumeration type is refused for a scaled number, and nothing is added to the memory: the
    // count stays at 2.
    EXPECT_EQ(factory.CreateScaledParameterWithInitial(3, L"n", EEnum8, 0, 9, 1, 1), nullptr);
    EXPECT_EQ(memory.GetParameterCount(), 2u);
}

TEST_F(NumericParameter, TypedAccessRefusesWhatWouldChangeTheNumber)
{
    CValueWrapper& small = factory.CreateNumericParameter(1, L"n", EInt8)->GetValueWrapper();
    small.SetInt32(-100);
    EXPECT_THAT([&] { small.SetInt32(200); },
                ThrowsMessage<std::range_error>(StrEq("Int32 used to set Int8Parameter is bigger than CHAR_MAX")));
    // Below the slot as above it: its low byte alone would be 56, a number that the device and the data set would
    // take for the one that was set.
    EXPECT_THROW(small.SetInt32(-200), std::range_error);
    // Reading or writing through a type that does not suit the slot throws as well, and the stored
    // -100 survives each refusal.
    EXPECT_THROW(small.GetUInt8(), std::exception);
    EXPECT_THROW(small.SetDouble(1), std::exception);
    EXPECT_EQ(small.GetInt32(), -100);

    CValueWrapper& wide = factory.CreateNumericParameter(2, L"n", EUInt24)->GetValueWrapper();
    wide.SetUInt32(70000);
    // A negative number for an unsigned slot is ignored here without an exception: the value still
    // reads 70000 at the end.
    wide.SetInt8(-1);
    // 0x1000000 is the first number that needs more than 24 bits.
    EXPECT_THROW(wide.SetUInt32(0x1000000), std::range_error);
    EXPECT_THROW(wide.GetUInt16(), std::exception);
    EXPECT_EQ(wide.GetUInt32(), 70000u);
}
