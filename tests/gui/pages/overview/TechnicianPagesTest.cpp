/*
 * Checks the two technician pages, one with raw values and one with condition rows and their
 * masks. The fixture sets the frame's item and waits for the DTM before a test shows either page.
 * Each test then prepares the test device, lets the page read it, and compares the fields, the
 * lamps or the recorded writes.
 */
#include "common/ItemName.h"
#include "gui/pages/overview/CTechnicianDetailsIds.h"
#include "gui/pages/overview/CTechnicianValuesIds.h"
#include "testbed/positioner/StatusFlags.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// Rows count from 0: rows 8 to 15 are the eight software rows, and kIloRow, 16, is the last.
constexpr int kRows = 17;
constexpr int kIloRow = 16;
constexpr int kFirstSoftwareRow = 8;

class TechnicianPages : public Test, public test::CPageDriver {
protected:
    TechnicianPages()
    {
        // The frame offers them to a technician.
        Frame().SetItem(ItemName::kAddTech);
        AwaitDtm();
    }
};

TEST_F(TechnicianPages, ShowTheRawValuesAsTheDeviceGivesThemAndCountCommunicationErrors)
{
    Device().Set(Param::PARAMETER_Loop_Current, 8);
    Show(ViewId::TechnicianValues);
    Tick(2);
    EXPECT_EQ(Text(IDC_LOOP_CURRENT), L"8.00"); // with the decimals of the parameter
    EXPECT_EQ(Text(IDC_LOOP_COUNT), L"1280");   // 160 counts a milliampere
    EXPECT_EQ(Text(IDC_STEM_COUNT), L"32000");
    EXPECT_EQ(Text(IDC_STEM_COUNT_LABEL), TextOf(L"PsnAdc16CntBo10Tip"));
    EXPECT_EQ(Text(IDC_RETRIES), L"0");

    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    Tick(3);
    Settle();
    Tick(2);
    EXPECT_EQ(Text(IDC_RETRIES), L"1");
}

TEST_F(TechnicianPages, DetailsOfferTheirRowsOnlyOnceTheMasksHaveBeenRead)
{
    // Without ticks the masks are still unread, which is the state the next two checks need;
    // Settle then lets the reading finish.
    ShowWithoutTicks(ViewId::TechnicianDetails);
    EXPECT_FALSE(IsEnabled(IDC_FLAG_INFO(IDC_DETAIL_ROW(0))));
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_FLAG_INFO(IDC_DETAIL_ROW(0))));
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    Click(IDC_FLAG_INFO(IDC_DETAIL_ROW(kIloRow)));
    EXPECT_EQ(Text(IDC_IMPLICATIONS), TextOf(L"ILOOUT_ERRLONG"));
    EXPECT_EQ(Text(IDC_RESOLUTION), TextOf(L"ILOOUT_ERRRES"));
}

TEST_F(TechnicianPages, DetailsLightTheReportedConditionsAlone)
{
    // The flag's index counts bits from StartUpStatus, eight to a byte, so this is bit 1 of
    // MBoardDetailStatus, which lights row 0.
    testbed::SetFlag(Device(), (Param::MBoardDetailStatus - Param::StartUpStatus) * 8 + 1); // the oscillator
    Show(ViewId::TechnicianDetails);
    Tick(2);
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(LedColour(IDC_DETAIL_ROW(row)), row == 0 ? Colour::kRed : Colour::kDarkGreen) << row;
    SavePicture(L"TechnicianDetails");
}

TEST_F(TechnicianPages, DetailsUnmaskEveryRowAndKeepTheBitsWithoutRows)
{
    // A box is checked while its mask bit is clear, so 0x00 checks all eight software rows and
    // unchecking them gives 0xFF. Likewise 0x41 gains bits 1 to 5 and becomes 0x7F, and 0x50 gains
    // bits 0 to 3 and becomes 0x5F; bits already set stay set.
    Device().Set(Param::MBoardDetailMask, 0x41);
    Device().Set(Param::ElecDetailMask, 0x50);
    Device().Set(Param::SoftDetailMask, 0x00);
    Show(ViewId::TechnicianDetails);
    for (int row = kFirstSoftwareRow; row < kIloRow; ++row)
        EXPECT_TRUE(Item(IDC_FLAG_MASK(IDC_DETAIL_ROW(row))).IsChecked()) << row;
    for (int row = 0; row < kRows; ++row) {
        // A click toggles the box, so clicking one that is already clear would mask its row again.
        if (Item(IDC_FLAG_MASK(IDC_DETAIL_ROW(row))).IsChecked())
            Click(IDC_FLAG_MASK(IDC_DETAIL_ROW(row)));
    }
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                IsSupersetOf({Wrote(Param::MBoardDetailMask, 0x7F), Wrote(Param::ElecDetailMask, 0x5F),
                              Wrote(Param::SoftDetailMask, 0xFF)}));
    EXPECT_FALSE(Item(IDC_FLAG_MASK(IDC_DETAIL_ROW(0))).IsChecked());
}

} // namespace
