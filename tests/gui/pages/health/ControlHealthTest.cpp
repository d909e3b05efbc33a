#include "gui/pages/health/CHealth_Ctrl_MainIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

class ControlHealthPage : public Test, public test::CPageDriver {};

TEST_F(ControlHealthPage, ShowsHowTheValveFollowsAndWritesTheMasksOfItsFlags)
{
    Device().Set(Param::FBackMask, 0xFF);
    Device().Set(Param::PosnMask, 0x00);
    Show(ViewId::ControlHealth);
    Device().SetBits(Param::FBackStatus, 0x41);
    Device().Set(Param::PosnStatus, 0x02);
    Tick(4);
    EXPECT_EQ(LedColour(IDC_DEVIATION_FLAG), Colour::kRed);
    EXPECT_EQ(LedColour(IDC_PST_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_POSITION_LOW_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_POSITION_HIGH_FLAG), Colour::kDarkGreen);
    EXPECT_EQ(Text(IDC_POSITION), L"50");
    EXPECT_EQ(Text(IDC_PST_RESULT), TextOf(L"PST_RESULT_0_EnumDescr"));

    Click(IDC_FLAG_MASK(IDC_DEVIATION_FLAG));
    Click(IDC_FLAG_MASK(IDC_PST_FLAG));
    Click(IDC_FLAG_MASK(IDC_POSITION_HIGH_FLAG));
    Click(IDC_FLAG_MASK(IDC_POSITION_LOW_FLAG));
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::FBackMask), 0xBE);
    EXPECT_EQ(Device().GetInt(Param::PosnMask), 0x03);
    SavePicture(L"ControlHealth");

    Click(IDC_DEVIATION_LINK);
    Settle();
    EXPECT_EQ(CurrentView(), ViewId::PositionDeviation);
}

} // namespace
