/*
 * Checks that masking the supply flag changes its own bit alone, and that its light follows the
 * status bit.
 */
#include "gui/pages/health/CHealth_Act_MainIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

class ActuatorHealthPage : public Test, public test::CPageDriver {};

TEST_F(ActuatorHealthPage, MasksTheSupplyFlagAndLeavesTheOtherBitsOfItsByte)
{
    Device().Set(Param::ActuationStatusMask, 0xFF);
    // 0xFB is 0xFF without 0x04: every bit but the supply flag's is set, yet its light must stay
    // green.
    Device().Set(Param::ActuationStatus, 0xFB);
    Show(ViewId::ActuatorHealth);
    Tick(3);
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW_FLAG), Colour::kDarkGreen);
    EXPECT_FALSE(Item(IDC_FLAG_MASK(IDC_SUPPLY_LOW_FLAG)).IsChecked());
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::ActuationStatusMask), 0xFF);

    Click(IDC_FLAG_MASK(IDC_SUPPLY_LOW_FLAG));
    Press(IDC_APPLY);
    // Ticking the box clears the bit: 0xFF without 0x04 gives 0xFB.
    EXPECT_EQ(Device().GetInt(Param::ActuationStatusMask), 0xFB);
    Device().SetBits(Param::ActuationStatus, 0x04);
    Tick(3);
    EXPECT_EQ(LedColour(IDC_SUPPLY_LOW_FLAG), Colour::kRed);
    Click(IDC_FLAG_INFO(IDC_SUPPLY_LOW_FLAG));
    EXPECT_EQ(Text(IDC_RESOLUTION), TextOf(L"SUPPLY_PRESS_LO_WRNRES"));
    SavePicture(L"ActuatorHealth");
}

} // namespace
