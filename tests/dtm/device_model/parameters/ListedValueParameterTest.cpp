/*
 * Checks parameters whose values come from a list: enumerations of 8 and 16 bits and bit
 * enumerations of 8 and 24 bits. Entries are typed as text through the fixture and either refused
 * with a reason or stored. Entries join the list through AddPossibleValue, and the initial value
 * reaches the memory only through ApplyInitialValue, so the order of these calls decides what is
 * read back.
 */
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

using enum EValueType;
using ListedValueParameter = ParameterFixture;

TEST_F(ListedValueParameter, RefusesWithTheTextOfItsWidth)
{
    auto& narrow = *factory.CreateEnumParameter(1, L"e", EEnum8);
    auto& wide = *factory.CreateEnumParameter(2, L"e", EEnum16);
    auto& bits = *factory.CreateBitEnumParameter(3, L"b", EBitEnum8);
    auto& wideBits = *factory.CreateBitEnumParameter(4, L"b", EBitEnum24);
    narrow.AddPossibleValue(0, L"zero");
    wide.AddPossibleValue(0, L"zero");

    // The wording depends on the width, and the reason on which test fails first. 256 does not fit
    // 8 bits, so the narrow enumeration calls it invalid; it fits 16 bits, so the wide one gets as
    // far as the list and misses it there. 65536 and 16777216 are the first numbers past 16 and 24
    // bits.
    const std::tuple<CParameterBase&, const wchar_t*, const wchar_t*> cases[] = {
        {narrow, L"", L"A value is required."},       {narrow, L"5", L"The value is not one of the possible choices."},
        {narrow, L"256", L"The value is not valid."}, {narrow, L"zero", L"The value is not valid."},
        {wide, L"", L"Empty string not allowed."},    {wide, L"256", L"Value is not defined within enumeration."},
        {wide, L"65536", L"Invalid value."},          {bits, L"300", L"The value is not valid."},
        {bits, L"-1", L"The value is not valid."},    {wideBits, L"16777216", L"Invalid value."},
    };
    for (const auto& [parameter, text, reason] : cases)
        EXPECT_EQ(RefusalOf(parameter, text), reason);
}

TEST_F(ListedValueParameter, AnEnumerationFindsTheFirstEntryAndToleratesWhatTheDeviceSends)
{
    auto& choice = *factory.CreateEnumParameter(1, L"e", EEnum8);
    // Applied while the list is still empty, which has to pass without an error.
    choice.ApplyInitialValue();
    choice.AddPossibleValue(6, L"psi");
    choice.AddPossibleValue(32, L"\u00B0C", L"help");
    choice.AddPossibleValue(32, L"second");
    auto& measured = *factory.CreateNumericParameter(2, L"n", EFloat);
    measured.SetUnitParameter(&choice);

    // No initial value has been set, so the first entry, 6, is taken and the measured value shows
    // its text as unit.
    choice.ApplyInitialValue();
    EXPECT_EQ(measured.GetUnitText(), L"psi");

    // Setting the initial value only records it: the stored value stays 6 until the next
    // ApplyInitialValue. Two entries hold 32, and the earlier one, at index 1, is found.
    choice.SetInitialValue(32);
    EXPECT_EQ(choice.GetValueText(), L"6");
    choice.ApplyInitialValue();
    EXPECT_EQ(choice.GetCurrentPossibleValueIndex(), 1u);
    EXPECT_EQ(choice.GetCurrentPossibleValueSecondText(), L"help");
    EXPECT_EQ(measured.GetUnitText(), L"\u00B0C");
    // A unit set by name takes the place of the text from the unit parameter.
    measured.SetUnit(L"Percent");
    EXPECT_EQ(measured.GetUnitText(), L"%");

    // A raw value without an entry is stored all the same. Its index reads 0, just as for the
    // first entry, so the index alone does not tell the two apart.
    choice.SetRawValue(Bytes{99});
    EXPECT_EQ(choice.GetCurrentPossibleValueText(), L"UNKNOWN VALUE");
    EXPECT_EQ(choice.GetCurrentPossibleValueIndex(), 0u);
}

TEST_F(ListedValueParameter, ABitEnumerationKeepsAFlagForEachEntry)
{
    auto& bits = *factory.CreateBitEnumParameter(1, L"b", EBitEnum8);
    bits.AddPossibleValue(4, L"four");
    bits.SetPossibleValueFlag(4, 1);
    // No entry has the value 8, so this flag is not kept: reading it gives 2, not the 1 set here.
    bits.SetPossibleValueFlag(8, 1);
    bits.ApplyInitialValue();

    EXPECT_EQ(bits.GetValue(), 4u);
    EXPECT_EQ(bits.GetPossibleValueFlag(4), 1);
    EXPECT_EQ(bits.GetPossibleValueFlag(8), 2);
    // Index 1 lies past the single entry; the failed call must leave the caller's variable at 77.
    std::uint32_t value = 77;
    EXPECT_FALSE(bits.TryGetPossibleValueAt(1, value));
    EXPECT_EQ(value, 77u);
    EXPECT_THROW(bits.GetPossibleValue(1), std::runtime_error);
}
