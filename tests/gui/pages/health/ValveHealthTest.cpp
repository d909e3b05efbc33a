/*
 * Checks the valve's health page: its condition lamps, their masks, the two counters and the link
 * to the limits. SetUp stores masks, counters and a stroke length in the device, shows the page
 * and ticks it. The tests then set status bits or work the page, and read the result from the page
 * or from the device.
 */
#include "gui/pages/health/CHealth_Valve_MainIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

class ValveHealthPage : public Test, public test::CPageDriver {
protected:
    void SetUp() override
    {
        Device().Set(Param::CycTravMask, 0xFF);
        Device().Set(Param::FricMask, 0x7F); // can't shut is masked
        Device().Set(Param::ValveCycles, 5230.7);
        Device().Set(Param::PARAMETER_ValveTravel, 12);
        Device().Set(Param::StrokeLength, 1.5);
        Show(ViewId::ValveHealth);
        Tick(3);
    }
};

TEST_F(ValveHealthPage, ShowsTheConditionsAndWritesOnlyTheMasksThatTheUserChanged)
{
    Device().SetBits(Param::CycTravStatus, 0x01);
    Device().SetBits(Param::FricStatus, 0x40);
    Tick(4);
    EXPECT_EQ(LedColour(IDC_VALVE_CYCLES_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_VALVE_TRAVEL_FLAG), Colour::kDarkGreen);
    EXPECT_EQ(LedColour(IDC_CANNOT_OPEN_FLAG), Colour::kRed);
    // A clear mask bit shows as a checked box: 0x7F lacks 0x80, the bit of this flag.
    EXPECT_TRUE(Item(IDC_FLAG_MASK(IDC_CANNOT_SHUT_FLAG)).IsChecked());
    EXPECT_EQ(Text(IDC_TRAVEL), L"18"); // 12 strokes of 1.5 in.

    Click(IDC_FLAG_MASK(IDC_VALVE_CYCLES_FLAG));
    Press(IDC_APPLY);
    // Checking the box clears bit 0x01, so 0xFF becomes 0xFE. The friction mask was not touched
    // and keeps its value.
    EXPECT_EQ(Device().GetInt(Param::CycTravMask), 0xFE);
    EXPECT_EQ(Device().GetInt(Param::FricMask), 0x7F);
    Click(IDC_FLAG_INFO(IDC_CANNOT_OPEN_FLAG));
    // The info button of a flag puts that flag's explanation into the shared text field.
    EXPECT_EQ(Text(IDC_IMPLICATIONS), TextOf(L"VALVCANTOPENLONG"));
    SavePicture(L"ValveHealth");
}

TEST_F(ValveHealthPage, AResetClearsOnlyItsOwnCounterAndTheLinkLeadsToTheLimits)
{
    Press(IDC_TRAVEL_RESET);
    EXPECT_EQ(Device().Get(Param::PARAMETER_ValveTravel), 0);
    EXPECT_GT(Device().Get(Param::ValveCycles), 5000);
    Click(IDC_CYCLES_LINK);
    // The change of view must have finished before the current view is read.
    Settle();
    EXPECT_EQ(CurrentView(), ViewId::ValveCycles);
}

TEST_F(ValveHealthPage, AnApplyWithNothingEditedChangesNothing)
{
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::CycTravMask), 0xFF);
    EXPECT_EQ(Device().GetInt(Param::FricMask), 0x7F);
}

} // namespace
