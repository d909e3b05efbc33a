/*
 * Drives the analog output calibration pages of both cards against the testbed's positioner, and
 * checks what the page displays as well as what the device then holds. A test puts counts and
 * status into the device, shows a page and acts on its controls: Press carries an action through
 * to its answer, while Click leaves room to inject a fault first. Start takes a card out of
 * service, and Finish, Abort or leaving the page must put it back.
 */
#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CCalibrationRecords.h"
#include "testbed/positioner/COutputCardCalibration.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// The record's text is a date and time of 19 characters, a space and the initials, so the initials
// begin at index 20.
constexpr int kOutputRecord = 6;
// Pointer numbers of the gauge, in the order the markers keep along the scale. Inside the fixture
// the method Marker hides this enum's name.
enum Marker { k4mA = 1, kZero, kSpan, k20mA };

class AnalogOutputCalibrationPage : public Test, public test::CCalibrationPageDriver {
protected:
    // As a frame does for a positioner that has both cards.
    AnalogOutputCalibrationPage()
    {
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        AwaitDtm();
    }

    void SetStoredCounts(double at4mA, double atZero, double atSpan, double at20mA)
    {
        Device().Set(Param::MfcAoDac12Cnt4mA1, at4mA);
        Device().Set(Param::MfcAoDac12Cnt0Pct1, atZero);
        Device().Set(Param::MfcAoDac12Cnt100Pct1, atSpan);
        Device().Set(Param::MfcAoDac12Cnt20mA1, at20mA);
    }

    // The position may have a fraction after a drag, while the device gets whole counts, so tests
    // truncate it before they compare.
    double Marker(int pointer) const
    {
        return widgets::Inspect<widgets::GaugePointerState>(Item(IDC_GAUGE).Handle(), pointer).value().position;
    }

    bool GaugeTakesInput() const
    {
        return widgets::Inspect<widgets::GaugeState>(Item(IDC_GAUGE).Handle()).value().takesInput;
    }

    std::wstring Record() { return Device().Behaviour<testbed::CCalibrationRecords>().Record(kOutputRecord); }

    void OpenCard1()
    {
        SetStoredCounts(400, 450, 2150, 2200);
        Show(ViewId::AnalogOutCalibration);
    }
};

TEST_F(AnalogOutputCalibrationPage, ShowsTheStoredCountsAndTheClock)
{
    // The positioner's clock starts at the computer's time; this one has been set.
    for (const auto& [id, value] : {std::pair{Param::CurrentDateTimeYr, 26},
                                    {Param::CurrentDateTimeMon, 6},
                                    {Param::CurrentDateTimeDay, 15},
                                    {Param::CurrentDateTimeHr, 9}})
        Device().Set(id, value);
    OpenCard1();
    EXPECT_EQ(Marker(k4mA), 400);
    EXPECT_EQ(Marker(k20mA), 2200);
    EXPECT_EQ(Text(IDC_LAST_DATE), L"12/15/2025 10:47:52");
    EXPECT_EQ(Text(IDC_LAST_BY), L"MKR");
    // Year 26, month 6 and day 15 give 06/15/2026. The time is left out because minutes and
    // seconds are not set here.
    EXPECT_EQ(Text(IDC_TODAY).substr(0, 10), L"06/15/2026");
    EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONINSERVICE"));
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    EXPECT_FALSE(IsEnabled(IDC_FINISH));
    EXPECT_FALSE(GaugeTakesInput());
    // Fewer than three initials are padded with asterisks, and a fourth character stays in the
    // box. The cut to three appears in the stored record, as the test that types ABCDE shows.
    for (const auto& [typed, kept] : {std::pair{L"A", L"A**"}, {L"", L"***"}, {L"ABCD", L"ABCD"}}) {
        Type(IDC_INITIALS, typed);
        EXPECT_EQ(Text(IDC_INITIALS), kept);
    }
}

// Both cards share one page layout: the page must say which card it trims, that the last calibration shown is the
// device's one record for both, and it must not claim that Print waits for a calibration while Print is offered.
TEST_F(AnalogOutputCalibrationPage, SaysWhichCardItCalibratesAndThatTheRecordIsShared)
{
    for (const auto& [view, number] :
         {std::pair{ViewId::AnalogOutCalibration, L" 1"}, {ViewId::AnalogOut2Calibration, L" 2"}}) {
        Show(view);
        EXPECT_THAT(Text(IDC_CARD), EndsWith(number));
        EXPECT_EQ(Text(IDC_INSTRUCTIONS), TextOf(L"IDC_STATIC_AOINSTRUCTIONS0"));
        const auto shown = ShownTexts();
        EXPECT_THAT(shown, Contains(HasSubstr(L"both cards")));
        ASSERT_TRUE(IsEnabled(IDC_PRINT));
        EXPECT_THAT(shown, Not(Contains(TextOf(L"IDC_STATIC_REPORTNOTE"))));
        EXPECT_THAT(shown, Contains(StartsWith(L"Device Date and Time")));
        EXPECT_THAT(shown, Not(Contains(HasSubstr(L"Today"))));
        LeavePage();
    }
}

TEST_F(AnalogOutputCalibrationPage, TrimmedCountsAreStoredWithTheInitials)
{
    OpenCard1();
    Type(IDC_INITIALS, L"ABCDE");
    Press(IDC_START);
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 1);
    EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONOUTOFSERVICE"));
    EXPECT_TRUE(GaugeTakesInput());
    EXPECT_FALSE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_PRINT));

    // Each end marker pushes those in its way, and the count goes out when the mouse is released.
    DragPointer(IDC_GAUGE, k4mA, 2200);
    // A drag lands near the count asked for, not exactly on it, so the checks that follow start
    // from the position read back.
    const double at4mA = Marker(k4mA);
    EXPECT_NEAR(at4mA, 2200, 20);
    // The other markers stood at 450, 2150 and 2200, all in the way, and are pushed up 10 apart: a
    // 4 mA marker at 2200 would give 2210, 2220 and 2230.
    EXPECT_EQ(Marker(kZero), at4mA + 10);
    EXPECT_EQ(Marker(kSpan), at4mA + 20);
    EXPECT_EQ(Marker(k20mA), at4mA + 30);
    EXPECT_EQ(Text(IDC_DA_COUNT), std::to_wstring(static_cast<int>(at4mA)));
    Settle();
    // The list is exact: one write for the start and one for the whole drag, with none for the
    // counts passed on the way.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::MfcOOS1, 1), Wrote(Param::MfcDac121, std::trunc(at4mA))));

    DragPointer(IDC_GAUGE, k20mA, 300);
    const double at20mA = Marker(k20mA);
    EXPECT_EQ(Marker(kSpan), at20mA - 10);
    EXPECT_EQ(Marker(kZero), at20mA - 20);
    EXPECT_EQ(Marker(k4mA), at20mA - 30);
    DragPointer(IDC_GAUGE, k20mA, 3500);
    // The gap of 10 does not hold here: dragged to the bottom, the zero marker ends on the 4 mA
    // marker itself.
    DragPointer(IDC_GAUGE, kZero, 0);
    EXPECT_EQ(Marker(kZero), Marker(k4mA));
    SavePicture(L"AnalogOutputCalibration");
    Settle();

    Device().ClearRecords();
    Press(IDC_FINISH);
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
    EXPECT_EQ(Device().Get(Param::MfcAoDac12Cnt4mA1), std::trunc(Marker(k4mA)));
    EXPECT_EQ(Device().Get(Param::MfcAoDac12Cnt20mA1), std::trunc(Marker(k20mA)));
    EXPECT_EQ(Device().Get(Param::MfcAoDac12Cnt0Pct1), std::trunc(Marker(kZero)));
    EXPECT_EQ(Record().substr(20), L"ABC");
    EXPECT_EQ(Text(IDC_LAST_BY), L"ABC");
    EXPECT_EQ(Text(IDC_DA_COUNT), L"");
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(GaugeTakesInput());
}

// A drag past the end stops at 4095, the largest 12-bit count. There the gap of 10 gives way and
// all four markers share one position.
TEST_F(AnalogOutputCalibrationPage, MarkersStayOnTheScale)
{
    OpenCard1();
    Press(IDC_START);
    DragPointer(IDC_GAUGE, k4mA, 4200);
    for (const int marker : {k4mA, kZero, kSpan, k20mA})
        EXPECT_EQ(Marker(marker), 4095) << marker;
    EXPECT_EQ(Text(IDC_DA_COUNT), L"4095");
    Settle();
    EXPECT_EQ(Device().GetInt(Param::MfcDac121), 4095);
}

TEST_F(AnalogOutputCalibrationPage, AbortAndLeavingPutTheCardBackWithItsCounts)
{
    OpenCard1();
    Press(IDC_START);
    DragPointer(IDC_GAUGE, k4mA, 1000);
    Settle();
    Press(IDC_ABORT);
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
    EXPECT_EQ(Marker(k4mA), 400);
    EXPECT_EQ(Marker(kZero), 450);
    EXPECT_EQ(Device().Get(Param::MfcAoDac12Cnt4mA1), 400);
    EXPECT_TRUE(IsEnabled(IDC_START));

    Press(IDC_START);
    LeavePage();
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
    EXPECT_EQ(Record(), L"12/15/2025 10:47:52 MKR");
}

// A start whose answer never reaches the page may still have taken the card out of service.
TEST_F(AnalogOutputCalibrationPage, AStartWhoseAnswerIsLostIsTakenBack)
{
    OpenCard1();
    Click(IDC_START);
    Device().Inject({testbed::FaultKind::ShortAnswer, 0});
    Answer(Button::Yes);
    Tick(4);
    Settle();
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 1);
    EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONOUTOFSERVICE"));
    LeavePage();
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);

    Show(ViewId::AnalogOutCalibration);
    Click(IDC_START);
    for (const int link : {IDC_HISTORY_LINK, IDC_DATES_LINK})
        EXPECT_FALSE(widgets::Inspect<widgets::LabelState>(Item(link).Handle()).value().clickable) << link;
    LeaveBeforeTheAnswer();
    // The page never saw the answer to its start, yet the return to service must follow it, in
    // this order.
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::MfcOOS1, 1), Wrote(Param::MfcOOS1, 0)));
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
}

TEST_F(AnalogOutputCalibrationPage, ACardThatStaysInServiceCanBeStartedAgain)
{
    // The card stays in service although the page tells it to leave, so the page must go by the
    // card's state and not by having sent the write.
    Device().Behaviour<testbed::COutputCardCalibration>().KeepInService(1);
    OpenCard1();
    Press(IDC_START);
    EXPECT_EQ(Text(IDC_SERVICE), TextOf(L"CAPTIONINSERVICE"));
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_FINISH));

    Device().Behaviour<testbed::COutputCardCalibration>().KeepInService(1, false);
    Device().Inject({testbed::FaultKind::ResponseCode, testbed::ResponseCode::kBusy});
    // A retry here reads the card afresh and does not send the start again, which is why the card
    // is still in service and Start is offered.
    Answer(Button::Yes);
    Press(IDC_START);
    EXPECT_EQ(Device().GetInt(Param::MfcOOS1), 0);
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
}

TEST_F(AnalogOutputCalibrationPage, ExplainsOnlyTheCardsOwnFaults)
{
    struct Case {
        ViewId view;
        int calibrationErrors;
        int electronicsErrors;
        const wchar_t* explanation; ///< nullptr for none
    };
    // In the second case the calibration bit 0x01 wins over 0x11, which in the first brings up
    // AUX1FAIL_WARNLONG. In the fourth, card 2's page gets 0x01 alone, which is not one of its
    // faults, and explains nothing.
    for (const auto& [view, calibrationErrors, electronicsErrors, explanation] : {
             Case{ViewId::AnalogOutCalibration, 0x02, 0x11, L"AUX1FAIL_WARNLONG"},
             Case{ViewId::AnalogOutCalibration, 0x01, 0x11, L"AO_RANGE_SMALLLONG"},
             Case{ViewId::AnalogOutCalibration, 0x00, 0x04, L"AUX1_NOCURRLONG"},
             Case{ViewId::AnalogOut2Calibration, 0x00, 0x01, nullptr},
             Case{ViewId::AnalogOut2Calibration, 0x00, 0x22, L"AUX2FAIL_WARNLONG"},
         }) {
        Device().Set(Param::CalErrStatus2, calibrationErrors);
        Device().Set(Param::ElecErrStatus, electronicsErrors);
        Show(view);
        Tick(2);
        EXPECT_EQ(Text(IDC_IMPLICATIONS), explanation ? TextOf(explanation) : L"") << electronicsErrors;
        EXPECT_EQ(Text(IDC_RESOLUTION), explanation ? TextOf(L"AUX_RES") : L"") << electronicsErrors;
        LeavePage();
    }
}

TEST_F(AnalogOutputCalibrationPage, PrintsTheCardsCountsAndFlags)
{
    AllowDialogs();
    // 0x2A is 0x20, 0x08 and 0x02, the three flags of card 2 that are expected as active below.
    Device().Set(Param::ElecErrStatus, 0x2A);
    // Clears bit 0x08 alone, giving 0xF7. A clear bit means masked, so the no-loop-power flag is
    // printed as active and masked, the fail flag as active only.
    Device().Set(Param::ElecErrMask, 0xFF & ~0x08);
    Device().Set(Param::MfcAoDac12Cnt4mA2, 690);
    Show(ViewId::AnalogOut2Calibration);
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"Cmd4mAValue"), L"690");
    // The form's field names say card 1 even when card 2 is printed; the page fills them with card
    // 2's own label and flags.
    EXPECT_EQ(fields.at(L"AuxCard1Fail"), TextOf(L"IDC_CHECKAUX2FAIL"));
    EXPECT_EQ(fields.at(L"AuxCard1FailActive"), L"X");
    EXPECT_EQ(fields.at(L"AuxCard1NoLoopPowerActive"), L"X");
    EXPECT_EQ(fields.at(L"AuxCard1ErrorActive"), L"X");
    EXPECT_EQ(fields.at(L"AuxCard1FailMask"), L"");
    EXPECT_EQ(fields.at(L"AuxCard1NoLoopPowerMask"), L"X");
    EXPECT_EQ(fields.at(L"AORangeSmallActive"), L"");
    EXPECT_THAT(fields.at(L"DeviceLine"), EndsWith(std::wstring(11, L' ') + TextOf(L"DEVTYPE")));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    SavePrintedPages(L"AnalogOutputCalibrationReport");
}

} // namespace
