/*
 * Runs the partial stroke page against a simulated positioner and compares what the page shows
 * with what the device was sent and now holds. Open brings the page up online; StartTest and
 * RunTest need it open, type the settings, confirm the start and tick until the run is under way
 * or done. The tests then match the record of device writes, the slots behind Tests() and the
 * page's texts, buttons and plot points. Answers and file names are queued before the click that
 * asks for them. A live run leaves the position curve empty, so tests that need curves retrieve
 * the stored run first.
 */
#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/support/pages/CPageDriver.h"

#include <map>

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// The slot an ordinary run is written to, and the one that Retrieve Last reads and Apply writes.
// Baseline runs use slot 3.
constexpr int kLastSlot = 4;

class PartialStrokePage : public Test, public test::CPageDriver {
protected:
    testbed::CSignatureTests& Tests() { return Device().Behaviour<testbed::CSignatureTests>(); }

    // Must stay void, as ASSERT_TRUE can stand only in a function that returns nothing. The DTM
    // has to come to rest before the page is shown, so that the writes a test compares are the
    // page's own.
    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::PartialStrokeTest);
    }

    /// From 20 to 40 % in 1 s, held 2 s: 4 s recorded, so 4000 / 208 ms between points.
    void StartTest(const wchar_t* timeLimit)
    {
        Type(IDC_START_POSITION, L"20");
        Type(IDC_STOP_POSITION, L"40");
        Type(IDC_TIME_LIMIT, timeLimit);
        Type(IDC_HOLD_TIME, L"2");
        Type(IDC_PST_RAMP_TIME, L"1");
        // The click on Start raises a question, so its answer has to be waiting beforehand;
        // without it the run is not confirmed.
        Answer(Button::Yes);
        Click(IDC_START);
        // Returns with the run still going in the device, so a caller can look at the writes of
        // the start, stop the run or disturb it.
        TickUntil([&] { return Tests().IsRunning(); });
    }

    // Returns once the page is idle again; a test that wants to act in mid-run calls StartTest
    // instead.
    void RunTest(const wchar_t* timeLimit)
    {
        StartTest(timeLimit);
        AwaitStatus(L"M58TEST_COMPLETE");
    }

    void AwaitStatus(const wchar_t* key)
    {
        // Both conditions must hold in the same tick. The text alone could be met while Start is
        // still off, and a following click on Start would then do nothing.
        TickUntil([&] { return IsEnabled(IDC_START) && Text(IDC_TEST_STATUS) == TextOf(key); });
    }
};

TEST_F(PartialStrokePage, RunsATestAndShowsWhetherItPassedItsTimeLimit)
{
    Open();
    EXPECT_THAT(Dialogs(), IsEmpty());
    StartTest(L"10");
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"PSTSTARTMSG"))));
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_STOP));
    // ElementsAre fixes the order as well as the values: the slot first, because choosing it loads
    // that slot's stored settings, then the typed ones, and the configuration code last, as it is
    // what starts the run.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, kLastSlot), Wrote(Param::PARAMETER_StartPosition, 20),
                            Wrote(Param::PARAMETER_StopPosition, 40), Wrote(Param::PARAMETER_HoldTime, 2),
                            Wrote(Param::PARAMETER_RampTime, 1), Wrote(Param::PARAMETER_PST_TimeLimit, 10),
                            Wrote(Param::SignatureConfig, 129)));
    AwaitStatus(L"M58TEST_COMPLETE");
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_FALSE(Tests().IsRunning());
    const auto& slot = Tests().GetSlot(kLastSlot);
    // The device's own judgement: 1 for this run, which reaches its target within 10 s, and 2 for
    // the run below, whose limit of 0.1 s is too short.
    EXPECT_EQ(slot.pstResult, 1u);
    EXPECT_GT(slot.targetSeconds, slot.breakawaySeconds);
    EXPECT_LE(slot.targetSeconds, 10);
    // The margin of 0.05 covers a text rounded to one decimal.
    EXPECT_NEAR(std::stod(Text(IDC_TIME_TO_TARGET)), slot.targetSeconds, 0.05);
    EXPECT_NEAR(std::stod(Text(IDC_BREAKAWAY_TIME)), slot.breakawaySeconds, 0.05);
    const std::wstring passed = Text(IDC_PST_RESULT);
    EXPECT_FALSE(passed.empty());
    // A live test reads no curve.
    EXPECT_THAT(Points(IDC_PLOT, L"Position"), IsEmpty());

    // The same page runs again with another limit, so the text must change from the one kept in
    // passed. The start count covers both runs and therefore comes to 2.
    RunTest(L"0.1");
    EXPECT_EQ(Tests().GetSlot(kLastSlot).pstResult, 2u);
    EXPECT_NE(Text(IDC_PST_RESULT), passed);
    EXPECT_EQ(Tests().StartCount(), 2);
}

TEST_F(PartialStrokePage, RetrievesTheLastTestWithItsCurves)
{
    Open();
    RunTest(L"10");
    // Typed over so that the 40 found after the retrieval can only have come from the stored run.
    Type(IDC_STOP_POSITION, L"90");
    Press(IDC_RETRIEVE_LAST);
    EXPECT_EQ(Text(IDC_STOP_POSITION), L"40");
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"M58TEST_COMPLETE"));
    const auto position = Points(IDC_PLOT, L"Position");
    ASSERT_EQ(position.size(), 208u);
    // Points count from 0, so the last of 208 has index 207 and lies at 207 * 4000 / 208, about
    // 3980.8 ms, one spacing short of the full 4 s.
    EXPECT_DOUBLE_EQ(position.back().x, 207 * 4000.0 / 208);
    // The valve only comes near its target, hence the margin of 3, while the command curve ends on
    // exactly 40.
    EXPECT_NEAR(position.back().y, 40, 3);
    EXPECT_DOUBLE_EQ(Points(IDC_PLOT, L"Command").back().y, 40);
    // Still 1 after the retrieval: reading a stored run must not move the valve again.
    EXPECT_EQ(Tests().StartCount(), 1);
    Click(IDC_SHOW_PILOT_POSITION);
    Tick(2);
    SavePicture(L"PartialStrokeTest");
}

TEST_F(PartialStrokePage, RunsABaselineIntoItsOwnSlotAndRetrievesItWithItsResults)
{
    constexpr int kBaselineSlot = 3;
    Open();
    // This switches the baseline choice on, and the same click further down switches it off again,
    // so the second run goes to slot 4.
    Click(IDC_SET_BASELINE);
    // The two runs get opposite judgements on purpose: the baseline fails at 0.1 s and the last
    // test passes at 10 s. A page that mixed up the slots would show the wrong one.
    RunTest(L"0.1");
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureNumber, kBaselineSlot)));
    const auto& baseline = Tests().GetSlot(kBaselineSlot);
    EXPECT_EQ(baseline.pstResult, 2u);
    Click(IDC_SET_BASELINE);
    RunTest(L"10");
    ASSERT_EQ(Tests().GetSlot(kLastSlot).pstResult, 1u);
    const std::wstring passed = Text(IDC_PST_RESULT);

    // Drops the writes of both runs. The last test's slot is among them and would fail the check
    // below that the retrieval never chooses it.
    Device().ClearRecords();
    Type(IDC_TIME_LIMIT, L"20");
    Press(IDC_RETRIEVE_BASELINE);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureNumber, kBaselineSlot)));
    EXPECT_THAT(Device().Writes(), Each(Not(Wrote(Param::SignatureNumber, kLastSlot))));
    // The baseline's limit and judgement, not the last test's.
    EXPECT_EQ(Text(IDC_TIME_LIMIT), L"0.1");
    EXPECT_NE(Text(IDC_PST_RESULT), passed);
    EXPECT_NEAR(std::stod(Text(IDC_TIME_TO_TARGET)), baseline.targetSeconds, 0.05);
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);
    EXPECT_EQ(Tests().StartCount(), 2);
}

TEST_F(PartialStrokePage, StopEndsTheReadOutOfAStoredTest)
{
    Open();
    RunTest(L"10");
    EXPECT_FALSE(IsEnabled(IDC_STOP));
    Click(IDC_RETRIEVE_LAST);
    // Waits for a few points but not for all 208, so that Stop falls in the middle of the
    // read-out.
    TickUntil([&] { return Points(IDC_PLOT, L"Position").size() >= 8; });
    EXPECT_TRUE(IsEnabled(IDC_STOP));
    EXPECT_FALSE(IsEnabled(IDC_START));
    Click(IDC_STOP);
    AwaitStatus(L"STATUSABORTED");
    const std::size_t read = Points(IDC_PLOT, L"Position").size();
    EXPECT_LT(read, 208u);
    // What was read stays in view; a file of it would pass for the whole test.
    EXPECT_FALSE(IsEnabled(IDC_SAVE));
    // The code 34 is also what Stop sends during a live run, so ending a read-out goes the same
    // way as aborting a test.
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
    EXPECT_FALSE(IsEnabled(IDC_STOP));
    // Gives a block still under way the time to arrive; the count must stay at what was read when
    // the abort was shown.
    Tick(10);
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), read);
    EXPECT_EQ(Tests().StartCount(), 1);
}

TEST_F(PartialStrokePage, AppliesTheSettingsWithoutStartingATest)
{
    Open();
    Type(IDC_TIME_LIMIT, L"7.5");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::PARAMETER_PST_TimeLimit, 7.5)));
    // Apply sends its own code, 136, where a start sends 129. The settings reach the device, but
    // the start count stays 0.
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 136)));
    EXPECT_EQ(Tests().StartCount(), 0);
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

// After the baseline has been shown, the positioner shows its slot: Apply names the last test's slot, so that the
// settings go there and not over the baseline's, and leaves nothing in the model for another write to carry.
TEST_F(PartialStrokePage, AppliesTheSettingsToTheLastTestsSlotAfterTheBaselineWasShown)
{
    constexpr int kBaselineSlot = 3;
    Open();
    Press(IDC_RETRIEVE_BASELINE);
    ASSERT_EQ(Device().GetInt(Param::SignatureNumber), kBaselineSlot);
    const double baselineLimit = Tests().GetSlot(kBaselineSlot).settings.timeLimit;
    // Guards the test itself: if the baseline's limit were already about 7.5, finding it unchanged
    // at the end would not show that Apply had kept away from that slot.
    ASSERT_GT(std::abs(baselineLimit - 7.5), 0.1);
    Device().ClearRecords();
    Type(IDC_TIME_LIMIT, L"7.5");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureNumber, kLastSlot)));
    EXPECT_NEAR(Tests().GetSlot(kLastSlot).settings.timeLimit, 7.5, 1e-6);
    EXPECT_EQ(Tests().GetSlot(kBaselineSlot).settings.timeLimit, baselineLimit);
    EXPECT_EQ(Device().GetInt(Param::SignatureNumber), kLastSlot);
}

// A slot that the positioner does not take fails the Apply: the settings are not written into the slot that it shows,
// the baseline's.
TEST_F(PartialStrokePage, WritesNoSettingWhenThePositionerDoesNotTakeTheSlot)
{
    constexpr int kBaselineSlot = 3;
    Open();
    Press(IDC_RETRIEVE_BASELINE);
    ASSERT_EQ(Device().GetInt(Param::SignatureNumber), kBaselineSlot);
    const double baselineLimit = Tests().GetSlot(kBaselineSlot).settings.timeLimit;
    ASSERT_GT(std::abs(baselineLimit - 7.5), 0.1);
    Type(IDC_TIME_LIMIT, L"7.5");
    // The fault is tied to the slot number, so it is the choice of the slot that is refused,
    // before a setting is written.
    Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                     .value = testbed::ResponseCode::kBusy,
                     .variable = Param::SignatureNumber});
    // Declines the question that follows the refusal, which leaves the slot unchosen and the Apply
    // failed.
    Answer(testbed::Button::No);
    Click(IDC_APPLY);
    Settle();
    AwaitDtm();
    EXPECT_THAT(Dialogs(), Contains(RefusalQuestion(testbed::ResponseCode::kBusy, L"Device is Busy")));
    EXPECT_EQ(Device().GetInt(Param::SignatureNumber), kBaselineSlot);
    EXPECT_EQ(Tests().GetSlot(kBaselineSlot).settings.timeLimit, baselineLimit);
}

TEST_F(PartialStrokePage, StopAbortsTheTestInTheDevice)
{
    Open();
    StartTest(L"10");
    Click(IDC_STOP);
    AwaitStatus(L"STATUSABORTED");
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
    EXPECT_TRUE(IsNavigationShown());
}

// The fault strikes in mid-run, and the Yes agrees to the retry. Going on must end the run in the
// device and not pick it up again, so the abort code is expected among the writes.
TEST_F(PartialStrokePage, ARetryAfterACommunicationErrorAbortsTheTest)
{
    Open();
    StartTest(L"10");
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    TickUntil([&] { return !Tests().IsRunning(); });
    AwaitStatus(L"STATUSABORTED");
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
    EXPECT_TRUE(IsNavigationShown());
}

// A failed exchange that leaves the connection up leaves the page too, and the retry opens it again on the run that it
// holds: the judgement shown and saved is that run's, as the positioner gave it, or none.
TEST_F(PartialStrokePage, ARetriedFailureLeavesNoJudgementButThePositionersOwn)
{
    struct Case {
        // Names the case in the trace of a failed check.
        const char* step;
        // The command whose exchange is made to fail.
        unsigned command;
        // How many exchanges of that command go through before the fault strikes: with 13 the
        // polls succeed and the 14th read, the one of the judgement, fails.
        int skip;
        bool started; ///< the failure comes after the page has begun to show the new run
    };
    // The last read of a run is its judgement, after 13 polls.
    constexpr Case kCases[] = {{"choosing the slot", 201, 0, false}, {"reading the results", 200, 13, true}};
    Open();
    // Gives the page a passed run to hold before the first failure, so that a judgement left
    // standing can be told from none.
    RunTest(L"10");
    const std::wstring passed = Text(IDC_PST_RESULT);
    for (const auto& [step, command, skip, started] : kCases) {
        SCOPED_TRACE(step);
        Device().ClearRecords();
        Frame().ClearEvents();
        Device().Inject({.kind = testbed::FaultKind::CommunicationError, .command = command, .skip = skip});
        // Two answers are needed, in this order: the first confirms the start, the second agrees
        // to the retry after the error.
        Answer(Button::Yes);
        Answer(Button::Yes);
        Click(IDC_START);
        TickUntil([&] { return IsEnabled(IDC_START); });
        ASSERT_THAT(Dialogs(), Contains(StartsWith(TextOf(L"DTMCOMMERR"))));
        // Once the new run has begun to show, the former judgement no longer belongs to it. The
        // result must be blank and Save off, so there is nothing to store and the case ends here.
        if (started) {
            EXPECT_EQ(Text(IDC_PST_RESULT), L"");
            EXPECT_FALSE(IsEnabled(IDC_SAVE));
            continue;
        }
        // The failure came before the page turned to the new run, so it still holds the passed
        // one. Saving and loading it shows that the file carries the same judgement.
        EXPECT_EQ(Text(IDC_PST_RESULT), passed);
        ChooseFile(L"last.pst");
        Click(IDC_SAVE);
        ChooseFile(L"last.pst");
        Click(IDC_LOAD);
        EXPECT_EQ(Text(IDC_PST_RESULT), TextOf(L"STATUSPASSED"));
    }
}

TEST_F(PartialStrokePage, ReleasingTheChannelInMidRunAbortsTheTest)
{
    Open();
    StartTest(L"10");
    ASSERT_TRUE(Frame().Disconnect());
    // No tick comes in between: the abort has to be written before Disconnect returns, as the
    // channel is gone afterwards.
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
}

// The arrows keep the limited number itself; the entry shows it with one decimal, and that is what is written.
TEST_F(PartialStrokePage, KeepsTypedSettingsWithinTheirLimits)
{
    Open();
    // A row gives the entry, its arrows, the typed text, the text then shown and the number the
    // arrows keep. The order matters: "word" expects the 2 left by the row before it, and the rows
    // of 70 leave the values from which the arrows go on below.
    const test::TypedNumber cases[] = {
        {IDC_START_POSITION, IDC_START_POSITION_SPIN, L"120", L"110", 110},
        {IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN, L"-20", L"-10", -10},
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"1", L"2", 2},
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"word", L"word", 2}, // no number, and the arrows keep theirs
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"70", L"65.5", 65.53},
        {IDC_PST_RAMP_TIME, IDC_PST_RAMP_TIME_SPIN, L"70", L"65.5", 65.535},
        {IDC_TIME_LIMIT, IDC_TIME_LIMIT_SPIN, L"-3", L"0", 0},
        {IDC_TIME_LIMIT, IDC_TIME_LIMIT_SPIN, L"70", L"65.5", 65.53},
    };
    ExpectTyped(cases);
    // The arrows of both go on to the longest ramp time, and what they reach is still written as it is shown.
    for (const int spin : {IDC_HOLD_TIME_SPIN, IDC_TIME_LIMIT_SPIN}) {
        // One step is 0.1, so 65.53 would become 65.63 and is held at 65.535, which the entry
        // shows as 65.5.
        Spin(spin, 1);
        EXPECT_DOUBLE_EQ(SpinValue(spin), 65.535) << spin;
    }
    EXPECT_EQ(Text(IDC_HOLD_TIME), L"65.5");
    EXPECT_EQ(Text(IDC_TIME_LIMIT), L"65.5");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(),
                IsSupersetOf({Wrote(Param::PARAMETER_HoldTime, 65.5), Wrote(Param::PARAMETER_RampTime, 65.5),
                              Wrote(Param::PARAMETER_PST_TimeLimit, 65.5)}));
}

TEST_F(PartialStrokePage, EachSpinMovesOnlyItsOwnSettingAndWritesNothing)
{
    Open();
    const std::pair<int, int> pairs[] = {{IDC_START_POSITION, IDC_START_POSITION_SPIN},
                                         {IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN},
                                         {IDC_TIME_LIMIT, IDC_TIME_LIMIT_SPIN},
                                         {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN},
                                         {IDC_PST_RAMP_TIME, IDC_PST_RAMP_TIME_SPIN}};
    // Opening the page may have written to the device; only what the arrows cause is to count.
    Device().ClearRecords();
    for (const auto& [entry, spin] : pairs) {
        std::map<int, std::wstring> before;
        for (const auto& [other, unused] : pairs)
            before[other] = Text(other);
        // Three steps of 0.1 must add 0.3 to this entry and leave the texts of the other four as
        // they were in before.
        Spin(spin, 3);
        for (const auto& [other, unused] : pairs) {
            if (other == entry)
                EXPECT_NEAR(std::stod(Text(other)), std::stod(before[other]) + 0.3, 1e-9) << entry;
            else
                EXPECT_EQ(Text(other), before[other]) << entry << " moved " << other;
        }
    }
    Tick(2);
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(PartialStrokePage, SavesTheRunWithItsResultsAndLoadsItBack)
{
    Open();
    RunTest(L"10");
    // The run is read back with its curves first, so the file holds the 208 points expected after
    // loading.
    Press(IDC_RETRIEVE_LAST);
    const std::wstring target = Text(IDC_TIME_TO_TARGET);
    // Changed after the run, this is not what the file is of.
    Type(IDC_TIME_LIMIT, L"3");
    ChooseFile(L"run.pst");
    Click(IDC_SAVE);
    EXPECT_THAT(ProposedFileName(), StartsWith(L"FV-101_" + TextOf(L"PST") + L"_"));

    // A value that neither the run nor the file has, so the 20 found after loading must come from
    // the file.
    Type(IDC_START_POSITION, L"55");
    ChooseFile(L"run.pst");
    Click(IDC_LOAD);
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"FROMFILE"));
    EXPECT_EQ(Text(IDC_START_POSITION), L"20");
    EXPECT_EQ(Text(IDC_TIME_LIMIT), L"10");
    EXPECT_EQ(Text(IDC_TIME_TO_TARGET), target);
    EXPECT_EQ(Text(IDC_PST_RESULT), TextOf(L"STATUSPASSED"));
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);
}

// The captions of the report, field by field: the time limit under its own, not under that of the measured time to
// target.
constexpr std::pair<const wchar_t*, const wchar_t*> kReportCaptions[] = {
    {L"TestSettingsLbl", L"IDC_STATICPARTSET"},
    {L"StartPosLbl", L"IDC_STATICSTARTPOS"},
    {L"StopPosLbl", L"IDC_STATICSTOPPOS"},
    {L"lblTimeTargetSettings", L"IDC_STATICBKWTIMLIM"},
    {L"TestDurLbl", L"IDC_STATICTESTDUR"},
    {L"lblTestHold", L"IDC_STATICHOLDTIME"},
    {L"lblTestDate", L"TestDate"},
    {L"lblTime", L"IDC_STATICBWTIME"},
    {L"BreakAwayInfo", L"IDC_STATICBWINFO"},
    {L"lblTimeTargetInfo", L"IDC_STATICTIMTOTGT"},
    {L"lblResult", L"IDC_STATICBWRES"},
};

TEST_F(PartialStrokePage, PrintsTheRunUnderItsCaptions)
{
    Open();
    Click(IDC_PRINT);
    ASSERT_EQ(Printed().size(), 1u);
    // Before any run there is no date to print.
    EXPECT_EQ(Printed()[0].fields.at(L"lblTestDateResult"), L"");

    RunTest(L"10");
    Press(IDC_RETRIEVE_LAST);
    // Changed after the run; the report must still give the 2 s that the run was made with.
    Type(IDC_HOLD_TIME, L"9");
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 2u);
    const auto& fields = printed.back().fields;
    EXPECT_EQ(fields.at(L"TitleLbl"), TextOf(L"PSTestReport"));
    for (const auto& [field, key] : kReportCaptions)
        EXPECT_EQ(fields.at(field), TextOf(key)) << PrintToString(std::wstring(field));
    EXPECT_EQ(fields.at(L"TimeTargetValue"), L"10");
    EXPECT_EQ(fields.at(L"TestHoldValue"), L"2");
    // The measured time to target has a field of its own, apart from TimeTargetValue, which holds
    // the limit of 10.
    EXPECT_EQ(fields.at(L"TimeTargetValueInfo"), Text(IDC_TIME_TO_TARGET));
    EXPECT_FALSE(fields.at(L"lblTestDateResult").empty());
    SavePrintedPages(L"PartialStrokeReport");
}

// Starts the driver without a connection, so the tests show the page directly and do not go
// through Open.
class OfflinePartialStrokePage : public Test, public test::CPageDriver {
protected:
    OfflinePartialStrokePage() : CPageDriver({.online = false}) {}
};

// Save waits for a loaded file: a page that holds no run has no results to store.
TEST_F(OfflinePartialStrokePage, OffersOnlyTheFileAndTheReport)
{
    Show(ViewId::PartialStrokeTest);
    for (const int id :
         {IDC_START, IDC_STOP, IDC_APPLY, IDC_RETRIEVE_BASELINE, IDC_RETRIEVE_LAST, IDC_TIME_LIMIT, IDC_SAVE})
        EXPECT_FALSE(IsEnabled(id)) << id;
    for (const int id : {IDC_LOAD, IDC_PRINT})
        EXPECT_TRUE(IsEnabled(id)) << id;
    // Stricter than checking writes: showing the page offline must not exchange anything with the
    // device, reads included.
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

} // namespace
