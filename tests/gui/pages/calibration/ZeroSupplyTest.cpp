/*
 * Checks the page that stores the supply sensor's count at zero pressure. The tests set the supply
 * pressure in the simulated valve, let ticks bring the count to the page, and then compare the
 * count shown with the one written by Capture. Finish becomes available only after a write has
 * succeeded, and it leads on to the stroke calibration.
 */
#include "gui/pages/calibration/CalibrationIds.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

// The supply sensor's converter: its count at no pressure, and for each psi.
constexpr int kCountAtZero = 6500;
constexpr int kCountsPerPsi = 300;

class ZeroSupplyPage : public Test, public test::CCalibrationPageDriver {};

TEST_F(ZeroSupplyPage, CapturesTheCountShownAndGoesOnToTheStroke)
{
    // Shown without ticks to catch the moment before a count has been read, when there is nothing
    // to capture yet.
    ShowWithoutTicks(ViewId::ZeroSupplyCalibration);
    EXPECT_FALSE(IsEnabled(IDC_CAPTURE));
    Settle();
    Tick(2);
    // The valve starts with 60 psi of supply: 6500 + 60 * 300 = 24500.
    EXPECT_EQ(Text(IDC_COUNT), std::to_wstring(kCountAtZero + 60 * kCountsPerPsi));
    EXPECT_FALSE(IsEnabled(IDC_FINISH));

    Device().Valve().properties.supplyPsi = 0;
    Tick(2);
    EXPECT_EQ(Text(IDC_COUNT), std::to_wstring(kCountAtZero));
    SavePicture(L"ZeroSupply");
    Press(IDC_CAPTURE);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PsAdc16Cnt0Psi, kCountAtZero)));
    EXPECT_TRUE(IsEnabled(IDC_FINISH));
    EXPECT_TRUE(IsEnabled(IDC_CAPTURE));

    Click(IDC_FINISH);
    EXPECT_EQ(CurrentView(), ViewId::StrokeCalibration);
}

TEST_F(ZeroSupplyPage, ARefusedWriteClaimsNothing)
{
    Show(ViewId::ZeroSupplyCalibration);
    Tick(2);
    Device().Inject({testbed::FaultKind::ResponseCode, testbed::ResponseCode::kWriteProtected});
    // Declines the retry that the refusal offers, so the list of dialogs below holds that one
    // question.
    Answer(testbed::Button::No);
    Press(IDC_CAPTURE);
    EXPECT_THAT(Dialogs(),
                ElementsAre(RefusalQuestion(testbed::ResponseCode::kWriteProtected, L"in_write_protect_mode")));
    // The supply is still at 60 psi here, so a write that got through would have left 24500
    // instead of 6500.
    EXPECT_EQ(Device().GetInt(Param::PsAdc16Cnt0Psi), kCountAtZero);
    EXPECT_FALSE(IsEnabled(IDC_FINISH));
    EXPECT_FALSE(IsEnabled(IDC_CAPTURE));
}

} // namespace

namespace {

// Works the keyboard focus, so it runs alone.
using ZeroSupplySerial = ZeroSupplyPage;

// The count box shows what the sensor reads and takes no typing: whatever the user types there and however the box is
// left, Capture Zero writes the count that it shows.
TEST_F(ZeroSupplySerial, TheCountThatCaptureTakesCannotBeTyped)
{
    Device().Valve().properties.supplyPsi = 0;
    Show(ViewId::ZeroSupplyCalibration);
    Tick(2);
    const std::wstring shown = std::to_wstring(kCountAtZero);
    ASSERT_EQ(Text(IDC_COUNT), shown);
    // Among these are a text that is no number, a number above the 16-bit limit of 65535, and
    // 1234, which would pass as a count and so would show most clearly that typing had an effect.
    for (const wchar_t* typed : {L"", L"abc", L"70000", L"1234"}) {
        for (const test::Leaving leaving :
             {test::Leaving::ClickOnButton, test::Leaving::Tab, test::Leaving::ClickElsewhere, test::Leaving::Enter}) {
            SCOPED_TRACE(Message() << testing::PrintToString(std::wstring(typed)) << ", left by " << NameOf(leaving));
            Device().ClearRecords();
            TypeWithFocus(IDC_COUNT, typed);
            EXPECT_EQ(Text(IDC_COUNT), shown);
            LeaveEntry(leaving, IDC_CAPTURE);
            // Leaving by the button has already clicked Capture. A second click would write twice,
            // and exactly one write is expected in each round.
            if (leaving != test::Leaving::ClickOnButton)
                Click(IDC_CAPTURE);
            Settle();
            EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PsAdc16Cnt0Psi, kCountAtZero)));
            EXPECT_THAT(Dialogs(), IsEmpty());
        }
    }
    SavePicture(L"ZeroSupplyTypedInto");
}

} // namespace
