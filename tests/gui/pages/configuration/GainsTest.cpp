/*
 * Drives the gains page against the simulated positioner, checking both what the page shows and
 * what reaches the device. The fixture fills the device first, then each test shows the page,
 * types or spins entries and presses Apply. Results are read back as field texts and as the
 * device's recorded writes.
 */
#include "gui/pages/configuration/CConfig_Cust_GainsIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

class GainsPage : public Test, public test::CPageDriver {
protected:
    // Opening and closing values differ in every pair, so a field or write that takes the wrong
    // side fails the comparison.
    GainsPage()
    {
        Device().Set(Param::PGainMaxOpn, 1200);
        Device().Set(Param::PGainMaxCls, 1100);
        Device().Set(Param::IGainOpn, 10);
        Device().Set(Param::IGainCls, 11);
        Device().Set(Param::DGainBasicOpn, 25);
        Device().Set(Param::DGainBasicCls, 26);
        Device().Set(Param::MinOpenTime, 0);
        Device().Set(Param::MinCloseTime, 5);
        Device().Set(Param::PARAMETER_Open_LimitF, 12.34);
        Device().Set(Param::PARAMETER_Close_LimitF, 7);
        Device().Set(Param::RotarySwSaved, 4);
    }
};

TEST_F(GainsPage, ShowsTheGainsAndWritesTheChangedOnesInThePagesOrder)
{
    Show(ViewId::Gains);
    EXPECT_EQ(Text(IDC_P_OPEN), L"1200");
    EXPECT_EQ(Text(IDC_I_CLOSE), L"11");
    EXPECT_EQ(Text(IDC_CLOSE_RATE), L"5");
    // Shown to one decimal: 12.34 becomes 12.3, while a whole 7 gets no decimals.
    EXPECT_EQ(Text(IDC_OPEN_TIME), L"12.3");
    EXPECT_EQ(Text(IDC_CLOSE_TIME), L"7");
    // The dial does not show the raw setting: a saved 4 appears as 144.
    EXPECT_EQ(Text(IDC_GAIN_DIAL), L"144");
    SavePicture(L"Gains");

    Type(IDC_P_CLOSE, L"900");
    // Three steps take the 25 read from the device to the 28 expected below.
    Spin(IDC_D_OPEN_SPIN, 3);
    Type(IDC_OPEN_RATE, L"20");
    Press(IDC_APPLY);
    // Untouched gains and rates go out too, opening gains before closing ones and the rates last;
    // ElementsAre fails on another order or an extra write.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PGainMaxOpn, 1200), Wrote(Param::IGainOpn, 10),
                                               Wrote(Param::DGainBasicOpn, 28), Wrote(Param::PGainMaxCls, 900),
                                               Wrote(Param::IGainCls, 11), Wrote(Param::DGainBasicCls, 26),
                                               Wrote(Param::MinOpenTime, 20), Wrote(Param::MinCloseTime, 5)));

    Device().Set(Param::IGainOpn, 15);
    Device().Set(Param::RotarySwSaved, 0);
    // Drops the writes of the Apply above, which would otherwise fail the check that Retrieve
    // writes nothing.
    Device().ClearRecords();
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_I_OPEN), L"15");
    EXPECT_EQ(Text(IDC_GAIN_DIAL), L"0");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(GainsPage, KeepsEachEntryWithinWhatThePositionerTakes)
{
    Show(ViewId::Gains);
    const struct {
        int entry;
        const wchar_t* typed;
        const wchar_t* shown;
    } kCases[] = {
        {IDC_P_OPEN, L"40000", L"32767"},
        {IDC_I_CLOSE, L"-5", L"0"},
        {IDC_D_CLOSE, L"1500", L"1000"},
        // No number, which stays as typed, and then one.
        {IDC_D_OPEN, L"many", L"many"},
        {IDC_D_OPEN, L"7", L"7"},
        {IDC_OPEN_RATE, L"40000", L"32767"},
        // Not the fastest stroke, which 0 would be.
        {IDC_CLOSE_RATE, L"70000", L"32767"},
        // A fraction goes to the nearest whole number, a half to the even one.
        {IDC_P_CLOSE, L"12.7", L"13"},
        {IDC_I_OPEN, L"12.5", L"12"},
        {IDC_P_OPEN, L"13.5", L"14"},
    };
    // The cases share one page, so a later row replaces an earlier one: Apply finds 14 in
    // IDC_P_OPEN, not 32767.
    for (const auto& c : kCases) {
        Type(c.entry, c.typed);
        EXPECT_EQ(Text(c.entry), c.shown) << c.typed;
    }
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                AllOf(Contains(Wrote(Param::MinCloseTime, 32767)), Contains(Wrote(Param::PGainMaxCls, 13)),
                      Contains(Wrote(Param::PGainMaxOpn, 14))));
}

} // namespace
