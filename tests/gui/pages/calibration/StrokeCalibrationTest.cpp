/*
 * Drives the stroke calibration page against a testbed positioner and checks both sides: what the
 * page shows and enables, and what the positioner was told and holds afterwards. A run is begun
 * through the page with an answered question, and time moves on by ticks until the positioner's
 * run or the page's controls reach the wanted state. However a run is stopped, the calibration
 * state must come back to 0, and a new record may appear only after a success. Answers and faults
 * are set up before the ticks that use them, so their order within a test matters.
 */
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CCalibrationRecords.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

#include <regex>

namespace {

using namespace testing;
using testbed::Button;
using Outcome = testbed::CStrokeCalibration::Outcome;

constexpr int kStrokeRecord = 1;
// The record that the positioner holds before a test's run. Tests of unsuccessful runs compare
// against it to show that nothing was written over it. The first 19 characters are date and time,
// and the initials follow after a space.
constexpr const wchar_t* kCommissioned = L"12/15/2025 10:12:40 JDL";

class StrokeCalibrationPage : public Test, public test::CCalibrationPageDriver {
protected:
    testbed::CStrokeCalibration& Calibration() { return Device().Behaviour<testbed::CStrokeCalibration>(); }
    std::wstring Record() { return Device().Behaviour<testbed::CCalibrationRecords>().Record(kStrokeRecord); }

    // Expects the page to be shown already. The wait covers both sides, because the positioner may
    // be running before the page has enabled Abort, and callers go on to press Abort or check the
    // locked controls.
    void StartRun()
    {
        // The answer has to be in place before the click: starting asks a question, and No starts
        // nothing.
        Answer(Button::Yes);
        Click(IDC_START);
        TickUntil([this] { return Calibration().IsRunning() && IsEnabled(IDC_ABORT); });
    }

    // Ends with whatever outcome was set through EndRunsWith. The positioner stops first, and
    // Settle then lets the page catch up, so that callers can check its final text and buttons.
    void RunToEnd()
    {
        StartRun();
        TickUntil([this] { return !Calibration().IsRunning(); });
        Settle();
    }
};

TEST_F(StrokeCalibrationPage, ShowsTheLastCalibrationAndOffersOnlyTheStart)
{
    Show(ViewId::StrokeCalibration);
    EXPECT_EQ(Text(IDC_LAST_DATE), L"12/15/2025 10:12:40");
    EXPECT_EQ(Text(IDC_LAST_BY), L"JDL");
    EXPECT_EQ(Text(IDC_INITIALS), L"***");
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    // The position is checked only after ticks have passed, unlike the texts above, which are
    // there once the page is shown.
    Tick(2);
    EXPECT_EQ(Text(IDC_POSITION), L"50.0");
    SavePicture(L"StrokeCalibration");
}

TEST_F(StrokeCalibrationPage, SuccessfulRunRecordsTheFirstThreeInitialsAndEndsTheMode)
{
    Show(ViewId::StrokeCalibration);
    // Five letters are typed on purpose: ABCDE must end up as ABC in the record and on the page.
    Type(IDC_INITIALS, L"ABCDE");
    StartRun();
    // During a run the user can neither navigate away nor start, print or edit the initials. Abort
    // is the one button known to be enabled, as StartRun has waited for it.
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_FALSE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    EXPECT_FALSE(IsEnabled(IDC_INITIALS));
    TickUntil([this] { return Text(IDC_STATE) == TextOf(L"WAITSTARTOPEN"); });
    SavePicture(L"StrokeCalibrationRunning");

    TickUntil([this] { return !Calibration().IsRunning(); });
    Settle();
    // The time of the run is not known in advance, so only its form is checked, together with the
    // shortened initials.
    EXPECT_TRUE(std::regex_match(Record(), std::wregex(LR"(\d\d/\d\d/20\d\d \d\d:\d\d:\d\d ABC)"))) << Record();
    EXPECT_EQ(Text(IDC_LAST_BY), L"ABC");
    // Ten characters of date, one space and eight of time make the 19 that the page shows as the
    // date. The initials after them have a box of their own.
    EXPECT_EQ(Text(IDC_LAST_DATE), Record().substr(0, 19));
    EXPECT_EQ(Text(IDC_STATE), TextOf(L"SUCCESSCAL"));
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
}

TEST_F(StrokeCalibrationPage, EveryOtherEndIsNoSuccessAndWritesNoRecord)
{
    // One row for each way to end without success. Both failures leave the positioner in a state
    // that must be aborted before the next start, while an aborted run can be started again
    // directly.
    struct Case {
        Outcome outcome;
        std::uint8_t errors;
        const wchar_t* shown;
        bool mustAbort; ///< before the next run
    };
    // The error state counts as failure even when the positioner names no error.
    for (const auto& [outcome, errors, shown, mustAbort] :
         {Case{Outcome::Failure, 0x08, L"CALERRMSG", true}, Case{Outcome::Failure, 0x00, L"CALERRMSG", true},
          Case{Outcome::Abort, 0x00, L"CALABORT", false}}) {
        Show(ViewId::StrokeCalibration);
        // Set before the run starts, since it decides how that run will end.
        Calibration().EndRunsWith(outcome, errors);
        RunToEnd();
        EXPECT_EQ(Text(IDC_STATE), TextOf(shown));
        EXPECT_EQ(Record(), kCommissioned);
        EXPECT_TRUE(IsNavigationShown());
        EXPECT_EQ(IsEnabled(IDC_START), !mustAbort);
        EXPECT_EQ(IsEnabled(IDC_ABORT), mustAbort);
        EXPECT_TRUE(IsEnabled(IDC_PRINT));
        // Only the first row has a nonzero error value, so the picture is taken once.
        if (errors != 0)
            SavePicture(L"StrokeCalibrationFailed");
        if (mustAbort) {
            // Here Abort has no run to stop. It sets the state left by the failure back to 0, and
            // that enables Start again.
            Press(IDC_ABORT);
            EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
            EXPECT_TRUE(IsEnabled(IDC_START));
            // The report would show a run that has been set back.
            EXPECT_FALSE(IsEnabled(IDC_PRINT));
        }
        // Each row opens the page anew, so that no text or button state carries over from the row
        // before.
        LeavePage();
    }
}

TEST_F(StrokeCalibrationPage, AbortStopsTheRunAndGivesTheValveBack)
{
    Show(ViewId::StrokeCalibration);
    StartRun();
    Tick(4);
    Press(IDC_ABORT);
    EXPECT_FALSE(Calibration().IsRunning());
    // Stopping the run is not enough: an override of the valve's target left behind would keep the
    // valve away from its normal target.
    EXPECT_FALSE(Device().TargetOverride().has_value());
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
    EXPECT_EQ(Record(), kCommissioned);
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
}

TEST_F(StrokeCalibrationPage, LeavingInTheMiddleEndsTheRun)
{
    Show(ViewId::StrokeCalibration);
    StartRun();
    Tick(3);
    LeavePage();
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
    EXPECT_EQ(Record(), kCommissioned);
}

// A start whose answer never reaches the page may still have started the run in the positioner.
TEST_F(StrokeCalibrationPage, AStartWhoseAnswerIsLostIsTakenBack)
{
    // Exactly these two writes in this order: the start, then the 0 that takes it back. A repeated
    // start or a missing stop fails the match.
    const auto startThenStop =
        ElementsAre(test::Wrote(Param::CalibrationState, 1), test::Wrote(Param::CalibrationState, 0));
    Show(ViewId::StrokeCalibration);
    Answer(Button::Yes);
    Click(IDC_START);
    // Injected between the click and the ticks, so that it hits the exchange of the start. The
    // write of 1 is still among the positioner's writes, which is why a 0 has to follow.
    Device().Inject({testbed::FaultKind::ShortAnswer, 0});
    Answer(Button::Yes);
    Tick(4);
    Settle();
    EXPECT_THAT(Device().Writes(), startThenStop);
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_TRUE(IsEnabled(IDC_START));

    // The second half loses the answer by leaving the page instead. Without clearing, the writes
    // of the first half would be counted again and the match for two writes would fail.
    Device().ClearRecords();
    Answer(Button::Yes);
    Click(IDC_START);
    LeaveBeforeTheAnswer();
    EXPECT_THAT(Device().Writes(), startThenStop);
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
}

TEST_F(StrokeCalibrationPage, ClosingTheControlInTheMiddleEndsTheRun)
{
    Show(ViewId::StrokeCalibration);
    StartRun();
    Tick(2);
    Host().Close();
    // The stop has to reach the positioner although the control is closed, so the DTM is awaited
    // before the state is checked.
    AwaitDtm();
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
}

TEST_F(StrokeCalibrationPage, NoAndTooShortInitialsStartNothing)
{
    Show(ViewId::StrokeCalibration);
    // Two separate refusals: first the question is declined, then it would be accepted but two
    // letters are too few. Neither may send a write, not even one that is taken back later.
    Answer(Button::No);
    Click(IDC_START);
    Type(IDC_INITIALS, L"AB");
    Answer(Button::Yes);
    Click(IDC_START);
    Tick(3);
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"ENTERINITIALS")));
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_START));
}

TEST_F(StrokeCalibrationPage, PrintsTheRangeAndTheFlagsAsTheDeviceHasThem)
{
    AllowDialogs();
    Show(ViewId::StrokeCalibration);
    RunToEnd();
    // Set after the run has ended, so the report can show these flags only if they are read from
    // the positioner after that. The status 0x21 has bits 0 and 5 set, and the mask 0x3E has bits
    // 1 to 5, so status and mask differ and cannot be mixed up unnoticed.
    Device().Set(Param::CalErrStatus1, 0x21);
    Device().Set(Param::CalErrMask1, 0x3E);
    Device().Set(Param::StartUpStatus, 0x04);
    Device().Set(Param::StartUpMask, 0x00);
    Press(IDC_PRINT);
    const auto printed = Printed();
    // Asserted, not just expected, because the next line takes the first element.
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"StrkCalLoADVal"), L"14400");
    EXPECT_EQ(fields.at(L"StrkCalHiADVal"), L"49600");
    // The difference of the two values above: 49600 - 14400 = 35200.
    EXPECT_EQ(fields.at(L"StrkCalADRange"), L"35200");
    EXPECT_EQ(fields.at(L"NewCalBy"), L"***");
    EXPECT_EQ(fields.at(L"StrkCalState"), TextOf(L"SUCCESSCAL"));
    EXPECT_EQ(fields.at(L"PsnRangeSmActive"), L"X");
    EXPECT_EQ(fields.at(L"PsnRangeSmMask"), L"X");
    EXPECT_EQ(fields.at(L"PosLessRangeActive"), L"");
    EXPECT_EQ(fields.at(L"PosLessRangeMask"), L"");
    EXPECT_EQ(fields.at(L"ILOTimOutActive"), L"X");
    EXPECT_EQ(fields.at(L"StrCalReqActive"), L"X");
    EXPECT_EQ(fields.at(L"StrCalReqMask"), L"X");
    EXPECT_THAT(fields.at(L"DeviceLine"), StartsWith(TextOf(L"DEVTAGID") + L" FV-101"));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    SavePrintedPages(L"StrokeCalibrationReport");
}

TEST_F(StrokeCalibrationPage, RetryAfterACommunicationErrorInARunResetsTheState)
{
    Show(ViewId::StrokeCalibration);
    StartRun();
    // The fault comes while the run is on, and Yes accepts the retry. The retry must not carry the
    // run on: the page ends with the state at 0 and Start enabled.
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    Tick(4);
    Settle();
    EXPECT_FALSE(Calibration().IsRunning());
    EXPECT_EQ(Device().GetInt(Param::CalibrationState), 0);
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
}

} // namespace
