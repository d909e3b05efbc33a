/*
 * Checks the flags, masks and counters of the positioner's health page against a simulated device.
 * SetUp gives the device a mask with one half-set flag, shows the page and lets it tick before a
 * test starts. The tests then change status bits or click mask boxes, and compare the lamps or the
 * mask that Apply writes.
 */
#include "gui/pages/health/CHealth_Positioner_MainIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

class PositionerHealthPage : public Test, public test::CPageDriver {
protected:
    void SetUp() override
    {
        // The response mask holds only its warning bit; bit 7 belongs to no flag of this page.
        Device().Set(Param::ILoopMask, 0x80 | 0x3C | 0x01 | 0x40);
        Device().Set(Param::TEMPERATURE_units, 32); // °C
        Show(ViewId::PositionerHealth);
        Tick(3);
    }
};

TEST_F(PositionerHealthPage, AWarningBitWinsOverTheAlarmBitOfTheSameFlag)
{
    // 0x03 sets both bits of the response flag, which must show yellow; 0x20 alone turns the low
    // piezo flag red.
    Device().SetBits(Param::ILoopStatus, 0x03 | 0x20);
    Tick(4);
    EXPECT_EQ(LedColour(IDC_RESPONSE_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_PIEZO_LOW_FLAG), Colour::kRed);
    EXPECT_EQ(LedColour(IDC_PIEZO_HIGH_FLAG), Colour::kDarkGreen);
    EXPECT_EQ(Text(IDC_TEMPERATURE_UNIT), TextOf(L"°C"));
    SavePicture(L"PositionerHealth");
}

TEST_F(PositionerHealthPage, AMaskWithOneOfItsTwoBitsIsWrittenBackAsItWas)
{
    // A clear bit masks its flag. The mask starts as 0xFD, where 0x02 is clear and 0x01 set, and
    // that one clear bit is enough to check the box.
    EXPECT_TRUE(Item(IDC_FLAG_MASK(IDC_RESPONSE_FLAG)).IsChecked());
    Click(IDC_FLAG_MASK(IDC_DRIVER_MODULE_FLAG));
    Press(IDC_APPLY);
    // Checking the driver module's box clears 0x40, so 0xFD becomes 0xBD. Bit 0x01 stays set
    // because the response box was not touched.
    EXPECT_EQ(Device().GetInt(Param::ILoopMask), 0x80 | 0x3C | 0x01);

    // Unchecked by the user, neither bit masks the flag; checked, both do.
    Click(IDC_FLAG_MASK(IDC_RESPONSE_FLAG));
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::ILoopMask) & 0x03, 0x03);
    Click(IDC_FLAG_MASK(IDC_RESPONSE_FLAG));
    Press(IDC_APPLY);
    // Both response bits are now clear, and bit 7 has come through the three writes unchanged.
    EXPECT_EQ(Device().GetInt(Param::ILoopMask), 0x80 | 0x3C);
}

TEST_F(PositionerHealthPage, AResetClearsOnlyItsOwnCounter)
{
    Device().Set(Param::PilotCycles, 48100);
    Device().Set(Param::PARAMETER_PilotTravel, 912);
    Press(IDC_TRAVEL_RESET);
    EXPECT_EQ(Device().Get(Param::PARAMETER_PilotTravel), 0);
    EXPECT_EQ(Device().Get(Param::PilotCycles), 48100);
}

} // namespace
