/*
 * Shows the calibration errors page, on which each row has a lamp for its flag and a box for its
 * mask, and compares both with the status and mask words set in the device. Lamps are read on
 * ticks and stay grey until then, and a box is checked where its mask bit is 0. Apply writes the
 * masks back; Retrieve reads them again and drops clicks not yet applied.
 */
#include "gui/pages/calibration/CalibrationIds.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

namespace {

using namespace testing;

// Rows of the page.
constexpr int kPositionRangeSmall = IDC_FLAG_ROW(0);
constexpr int kPositionBelowRange = IDC_FLAG_ROW(1);
constexpr int kNoMotion = IDC_FLAG_ROW(3);
constexpr int kStrokeShift = IDC_FLAG_ROW(6);
constexpr int kCommandRangeSmall = IDC_FLAG_ROW(9);
constexpr int kStrokeInProgress = IDC_FLAG_ROW(12);
constexpr int kJogInProgress = IDC_FLAG_ROW(15);

class CalibrationErrorsPage : public Test, public test::CCalibrationPageDriver {
protected:
    bool IsMasked(int row) const { return Item(IDC_FLAG_MASK(row)).IsChecked(); }
};

TEST_F(CalibrationErrorsPage, ShowsEachFlagWhateverItsMask)
{
    // 0x09 has bits 0 and 3 set, which are rows 0 and 3; the mask 0xFE clears bit 0, so row 0 is
    // lit although masked.
    Device().Set(Param::CalErrStatus1, 0x09);
    Device().Set(Param::CalErrMask1, 0xFE);
    Device().Set(Param::CalStatus, 0x01);
    Device().Set(Param::CalMask, 0x00);
    Show(ViewId::CalibrationErrors);
    EXPECT_EQ(LedColour(kPositionRangeSmall), Colour::kDimGrey);
    Tick(2);
    EXPECT_EQ(LedColour(kPositionRangeSmall), Colour::kRed);
    EXPECT_EQ(LedColour(kNoMotion), Colour::kRed);
    EXPECT_EQ(LedColour(kPositionBelowRange), Colour::kDarkGreen);
    EXPECT_EQ(LedColour(kStrokeInProgress), Colour::kGreen);
    EXPECT_EQ(LedColour(kJogInProgress), Colour::kDarkGreen);
    EXPECT_TRUE(IsMasked(kPositionRangeSmall));
    EXPECT_FALSE(IsMasked(kPositionBelowRange));
    EXPECT_TRUE(IsMasked(kJogInProgress));
    EXPECT_TRUE(IsEnabled(IDC_FLAG_MASK(kJogInProgress)));

    Click(IDC_FLAG_INFO(kCommandRangeSmall));
    EXPECT_EQ(Text(IDC_IMPLICATIONS), TextOf(L"CMD_RANGE_SMALLLONG"));
    EXPECT_EQ(Text(IDC_RESOLUTION), TextOf(L"CMD_RANGE_SMALLRES"));
    EXPECT_THAT(Device().Writes(), IsEmpty());
    SavePicture(L"CalibrationErrors");
}

TEST_F(CalibrationErrorsPage, ApplyWritesTheBoxesAndKeepsTheOtherBits)
{
    Device().Set(Param::StartUpMask, 0x00);
    Device().Set(Param::CalErrMask1, 0xFE);
    Device().Set(Param::CalErrMask2, 0x81);
    Show(ViewId::CalibrationErrors);
    Click(IDC_FLAG_MASK(kPositionRangeSmall));
    Click(IDC_FLAG_MASK(kPositionBelowRange));
    Click(IDC_FLAG_MASK(kStrokeShift));
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::StartUpMask), 0x04);
    // From 0xFE, the first click unmasks row 0 and sets bit 0, the second masks row 1 and clears
    // bit 1, which leaves 0xFD.
    EXPECT_EQ(Device().GetInt(Param::CalErrMask1), 0xFD);
    // The click unmasks the stroke shift and so adds 0x10; the bits of 0x81 belong to no clicked
    // row and must survive.
    EXPECT_EQ(Device().GetInt(Param::CalErrMask2), 0x81 | 0x10);
    EXPECT_TRUE(IsMasked(kPositionBelowRange));
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    // What is not applied is lost on Retrieve.
    Click(IDC_FLAG_MASK(kNoMotion));
    // Forgets the writes of Apply, so that the empty list below speaks for Retrieve alone.
    Device().ClearRecords();
    Press(IDC_RETRIEVE);
    EXPECT_FALSE(IsMasked(kNoMotion));
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(CalibrationErrorsPage, AFreshVisitGreysTheFlagsUntilTheyAreRead)
{
    Device().Set(Param::CalErrStatus1, 0x01);
    Show(ViewId::CalibrationErrors);
    Tick(2);
    LeavePage();
    ShowWithoutTicks(ViewId::CalibrationErrors);
    EXPECT_EQ(LedColour(kPositionRangeSmall), Colour::kDimGrey);
    EXPECT_FALSE(IsEnabled(IDC_FLAG_MASK(kPositionRangeSmall)));
    Settle();
    Tick(2);
    EXPECT_EQ(LedColour(kPositionRangeSmall), Colour::kRed);
}

} // namespace
