/*
 * Takes the analog input calibration page through whole, failed, aborted and interrupted runs
 * against a simulated positioner. A run goes from Start through an Accept at the zero signal and
 * one at the span signal to a last Accept that ends it. While it runs CmdConfig is 1 and the
 * navigation is hidden; however it ends, CmdConfig must be back at 0. The positioner's calibration
 * record tells whether the run counted, since it changes on success alone. A second fixture shows
 * the calibration pages without a connection.
 */
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/positioner/CCalibrationRecords.h"
#include "tests/gui/pages/calibration/CalibrationPageDriver.h"

#include <regex>

namespace {

using namespace testing;

constexpr int kInputRecord = 5;
constexpr const wchar_t* kCommissioned = L"12/15/2025 10:31:05 JDL";
// Ties the signal to the counts the page shows and stores: 4 mA gives 640 and 20 mA gives 3200.
constexpr int kCountsPerMilliampere = 160;

class AnalogInputCalibrationPage : public Test, public test::CCalibrationPageDriver {
protected:
    std::wstring Record() { return Device().Behaviour<testbed::CCalibrationRecords>().Record(kInputRecord); }
    std::wstring Instructions() const { return Text(IDC_INSTRUCTIONS); }

    void Signal(double milliamperes) { Device().Set(Param::PARAMETER_Loop_Current, milliamperes); }

    // Stops short of the last Accept, so a caller can look at the result first and must press
    // Accept once more to end the run. Each signal is set before its Accept, which takes the value
    // present at that moment.
    void Calibrate(double zero, double span)
    {
        Press(IDC_START);
        Signal(zero);
        Press(IDC_ACCEPT);
        Signal(span);
        Press(IDC_ACCEPT);
    }
};

TEST_F(AnalogInputCalibrationPage, ShowsTheLastCalibrationAndTheSignal)
{
    Signal(12.34);
    Show(ViewId::AnalogInCalibration);
    EXPECT_EQ(Text(IDC_LAST_DATE), L"12/15/2025 10:31:05");
    EXPECT_EQ(Text(IDC_LAST_BY), L"JDL");
    EXPECT_EQ(Text(IDC_INITIALS), L"JDL");
    Tick(2);
    EXPECT_EQ(Text(IDC_LOOP_CURRENT), L"12.3");
    // 12.34 * 160 is 1974.4, which rounds to 1974; the count comes from the full signal, not from
    // the 12.3 shown.
    EXPECT_EQ(Text(IDC_COUNT), std::to_wstring(std::lround(12.34 * kCountsPerMilliampere)));
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    EXPECT_FALSE(IsEnabled(IDC_ACCEPT));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));

    // Blanks around the initials are dropped, a fourth letter is cut off, and an empty entry
    // becomes three asterisks.
    for (const auto& [typed, kept] : {std::pair{L"  q  ", L"q"}, {L"WXYZ", L"WXY"}, {L"", L"***"}}) {
        Type(IDC_INITIALS, typed);
        EXPECT_EQ(Text(IDC_INITIALS), kept);
    }
    SavePicture(L"AnalogInputCalibration");
}

TEST_F(AnalogInputCalibrationPage, SuccessfulRunTakesBothPointsAndRecordsTheInitials)
{
    Show(ViewId::AnalogInCalibration);
    Type(IDC_INITIALS, L"KLMN");
    Press(IDC_START);
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_EQ(Instructions(), TextOf(L"IDC_ILABEL0HELP"));
    EXPECT_FALSE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    Signal(4);
    Press(IDC_ACCEPT);
    EXPECT_EQ(Instructions(), TextOf(L"IDC_ILABEL100HELP"));
    Signal(20);
    Press(IDC_ACCEPT);
    EXPECT_EQ(Instructions(), TextOf(L"IDC_ILABEL_ADJUST") + L"\n\n" + TextOf(L"CLICKACCEPT"));
    SavePicture(L"AnalogInputCalibrationRunning");
    // Both points are taken, yet the old record stands until the last Accept.
    EXPECT_EQ(Record(), kCommissioned);

    Press(IDC_ACCEPT);
    EXPECT_EQ(Instructions(), TextOf(L"SUCCESSCAL"));
    // The time is that of the run, so the pattern fixes its form alone; the initials must be KLM,
    // cut from the KLMN typed above.
    EXPECT_TRUE(std::regex_match(Record(), std::wregex(LR"(\d\d/\d\d/20\d\d \d\d:\d\d:\d\d KLM)"))) << Record();
    EXPECT_EQ(Text(IDC_LAST_BY), L"KLM");
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    EXPECT_EQ(Device().GetInt(Param::CmdAdc12Cnt0Pct), 4 * kCountsPerMilliampere);
    EXPECT_EQ(Device().GetInt(Param::CmdAdc12Cnt100Pct), 20 * kCountsPerMilliampere);
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_ABORT));
}

TEST_F(AnalogInputCalibrationPage, FailedRunIsExplainedAndWritesNoRecord)
{
    Show(ViewId::AnalogInCalibration);
    // 4 and 5 mA lie 160 counts apart, 640 to 800, which the page explains as too small a range.
    Calibrate(4, 5);
    EXPECT_EQ(Text(IDC_IMPLICATIONS), TextOf(L"CMD_RANGE_SMALLLONG"));
    EXPECT_EQ(Text(IDC_RESOLUTION), TextOf(L"CMD_RANGE_SMALLRES"));
    Press(IDC_ACCEPT);
    EXPECT_EQ(Instructions(), TextOf(L"CALERRMSG"));
    EXPECT_EQ(Record(), kCommissioned);
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    // The span from before, 20 mA * 160, and not the 800 counts of the failed run.
    EXPECT_EQ(Device().GetInt(Param::CmdAdc12Cnt100Pct), 3200);
    EXPECT_TRUE(IsNavigationShown());
}

TEST_F(AnalogInputCalibrationPage, AbortAndLeavingPutTheInputBackInService)
{
    Show(ViewId::AnalogInCalibration);
    Press(IDC_START);
    Signal(4);
    Press(IDC_ACCEPT);
    Press(IDC_ABORT);
    EXPECT_EQ(Instructions(), TextOf(L"AICALABORT"));
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    EXPECT_EQ(Device().GetInt(Param::CmdAdc12Cnt0Pct), 640);
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));

    // The second run ends by leaving the page instead of Abort, and has to put the input back in
    // service just the same.
    Press(IDC_START);
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 1);
    LeavePage();
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    EXPECT_EQ(Record(), kCommissioned);
}

TEST_F(AnalogInputCalibrationPage, RetryAfterACommunicationErrorInARunAbortsIt)
{
    Show(ViewId::AnalogInCalibration);
    Press(IDC_START);
    Signal(4);
    // The fault and the answer to its dialog are both set up before the press, because the dialog
    // comes up while Press is still at work.
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(testbed::Button::Yes);
    Press(IDC_ACCEPT);
    // One dialog holds both texts, and the Yes retries the communication but does not resume the
    // run.
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"DTMCOMMERR") + L"\n\n" + TextOf(L"DTMCOMMRETRY")));
    EXPECT_EQ(Instructions(), TextOf(L"AICALABORT"));
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    EXPECT_EQ(Record(), kCommissioned);
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
}

// A start whose answer never reaches the page may still have taken the input out of service.
TEST_F(AnalogInputCalibrationPage, AStartWhoseAnswerIsLostIsTakenBack)
{
    // Exactly these two writes in this order: the input goes out of service once and is brought
    // back once.
    const auto outThenIn = ElementsAre(test::Wrote(Param::CmdConfig, 1), test::Wrote(Param::CmdConfig, 0));
    Show(ViewId::AnalogInCalibration);
    // Click does not wait for the answer, which leaves time to spoil it with the fault below.
    Click(IDC_START);
    Device().Inject({testbed::FaultKind::ShortAnswer, 0});
    Answer(testbed::Button::Yes);
    Tick(4);
    Settle();
    EXPECT_THAT(Device().Writes(), outThenIn);
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
    EXPECT_TRUE(IsEnabled(IDC_START));

    // Without this the writes of the first round would still be listed and the exact match below
    // would fail.
    Device().ClearRecords();
    Click(IDC_START);
    LeaveBeforeTheAnswer();
    EXPECT_THAT(Device().Writes(), outThenIn);
    EXPECT_EQ(Device().GetInt(Param::CmdConfig), 0);
}

TEST_F(AnalogInputCalibrationPage, PrintsTheCountsAndFlagsOfTheLastRead)
{
    // 0x0E sets bits 1 to 3, which the report shows as three active conditions; the same bits in
    // the mask leave its three fields blank.
    Device().Set(Param::CalErrStatus2, 0x0E);
    Device().Set(Param::CalErrMask2, 0x0E);
    Show(ViewId::AnalogInCalibration);
    // Printing before dialogs are allowed brings a message and no report, and leaves Print enabled
    // for the second try.
    Press(IDC_PRINT);
    EXPECT_THAT(Dialogs(), ElementsAre(TextOf(L"PRIVATE_DIALOGS_DISABLED")));
    EXPECT_THAT(Printed(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_PRINT));

    AllowDialogs();
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"Cmd4mAValue"), L"640");
    EXPECT_EQ(fields.at(L"Cmd100Value"), L"3200");
    // The range is the difference of the two counts above: 3200 - 640 = 2560.
    EXPECT_EQ(fields.at(L"CmdADRangeValue"), L"2560");
    EXPECT_EQ(fields.at(L"CmdCalBy"), L"JDL");
    for (const wchar_t* active : {L"CmdLessActive", L"CmdGrtActive", L"CmdSmallActive"})
        EXPECT_EQ(fields.at(active), L"X") << active;
    for (const wchar_t* mask : {L"CmdLessMask", L"CmdGrtMask", L"CmdSmallMask"})
        EXPECT_EQ(fields.at(mask), L"") << mask;
    SavePrintedPages(L"AnalogInputCalibrationReport");
}

TEST_F(AnalogInputCalibrationPage, WithoutItsTemplateThePageSaysSoAndStillCalibrates)
{
    // Removed before the page is shown, as the message is expected from showing it and not from a
    // print.
    std::filesystem::remove(test::InstallFolder() / L"Reports" / L"AnaInputCalRept.xml");
    Show(ViewId::AnalogInCalibration);
    EXPECT_THAT(Dialogs(), ElementsAre(StartsWith(TextOf(L"INSTALLATION_CORRUPTED"))));
    Calibrate(4, 20);
    Press(IDC_ACCEPT);
    EXPECT_EQ(Instructions(), TextOf(L"SUCCESSCAL"));
}

} // namespace

namespace {

class OfflineCalibrationPage : public Test, public test::CCalibrationPageDriver {
protected:
    // Starts the driver offline, so the pages are shown with no positioner to answer.
    OfflineCalibrationPage() : CCalibrationPageDriver({.online = false}) {}
};

// Without the positioner a calibration cannot start: where the page would tell the user to click Start, it says why
// Start is grey.
TEST_F(OfflineCalibrationPage, SaysThatACalibrationNeedsThePositionerInsteadOfHowToStartIt)
{
    for (const ViewId view :
         {ViewId::AnalogInCalibration, ViewId::AnalogOutCalibration, ViewId::AnalogOut2Calibration}) {
        // Names the view in a failure, since the three views share the same checks.
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        Show(view);
        EXPECT_FALSE(IsEnabled(IDC_START));
        EXPECT_EQ(Text(IDC_INSTRUCTIONS), TextOf(L"CALIBRATION_ONLINE_ONLY"));
        // Leaving and showing the view again checks that the text is set on each showing, not just
        // the first.
        Leave();
        Show(view);
        EXPECT_EQ(Text(IDC_INSTRUCTIONS), TextOf(L"CALIBRATION_ONLINE_ONLY")) << "shown again";
    }
}

} // namespace
