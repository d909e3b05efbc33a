#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

class RampTestPage : public Test, public test::CPageDriver {
protected:
    testbed::CSignatureTests& Tests() { return Device().Behaviour<testbed::CSignatureTests>(); }

    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::RampTest);
    }

    /// Start 10 %, stop 90 %, hold 1 s, ramp 2 s: 4 s a direction, so 4 / 208 s between points.
    void StartTest(bool bidirectional = true)
    {
        Type(IDC_START_POSITION, L"10");
        Type(IDC_STOP_POSITION, L"90");
        Type(IDC_HOLD_TIME, L"1");
        Type(IDC_RAMP_TIME, L"2");
        if (Item(IDC_BIDIRECTIONAL).IsChecked() != bidirectional)
            Click(IDC_BIDIRECTIONAL);
        Answer(Button::Yes);
        Click(IDC_START);
        TickUntil([&] { return Tests().IsRunning(); });
    }

    void AwaitStatus(const wchar_t* key)
    {
        TickUntil([&] { return Text(IDC_TEST_STATUS) == TextOf(key); });
    }

    /// What the DTM's model holds, which every window's fields show.
    double ModelValue(ParameterId id)
    {
        long kind = 0;
        return std::stod(testbed::XmlValue(
            Frame().AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Diagnosis, id, &kind),
            L"/ControlData/@value"));
    }
};

TEST_F(RampTestPage, RunsABidirectionalTestAndPlotsBothDirections)
{
    Open();
    EXPECT_TRUE(IsEnabled(IDC_START));
    StartTest();
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_STOP));
    EXPECT_FALSE(IsEnabled(IDC_START));
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, 5), Wrote(Param::PARAMETER_StartPosition, 10),
                            Wrote(Param::PARAMETER_StopPosition, 90), Wrote(Param::PARAMETER_HoldTime, 1),
                            Wrote(Param::PARAMETER_RampTime, 2), Wrote(Param::SignatureConfig, 5)));
    AwaitStatus(L"M58TEST_COMPLETE");

    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_TRUE(IsNavigationShown());
    const double spacing = 4.0 / 208;
    const auto position = Points(IDC_PLOT, L"Position");
    ASSERT_EQ(position.size(), 416u);
    EXPECT_DOUBLE_EQ(position.back().x, 415 * spacing);
    // Held at the stop, it comes near it.
    EXPECT_NEAR(position[207].y, 90, 3);
    EXPECT_NEAR(position[415].y, 10, 3);
    EXPECT_EQ(Points(IDC_PLOT, L"PosnvCmdOpen").size(), 208u);
    EXPECT_EQ(Points(IDC_PLOT, L"PosnvCmdClose").size(), 208u);
    // The valve lags its command on the way up.
    EXPECT_LT(position[100].y, Points(IDC_PLOT, L"Command")[100].y);
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_FALSE(IsEnabled(IDC_STOP));
    Tick(2);
    SavePicture(L"RampTest");

    Click(IDC_VIEW_SIGNAL);
    EXPECT_FALSE(IsEnabled(IDC_SHOW_COMMAND));
    SavePicture(L"RampTestSignalVsCommand");
}

TEST_F(RampTestPage, StopAbortsTheTestInTheDevice)
{
    Open();
    StartTest(false);
    Click(IDC_STOP);
    AwaitStatus(L"STATUSABORTED");
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_TRUE(IsEnabled(IDC_START));
}

// Choosing the slot loads its settings in the positioner, so the start writes the slot alone and only then puts the
// typed settings with the code, in the write that carries them. Until then the model, which every window shows, holds
// what the positioner holds, and the frame reading the settings between the two writes takes nothing of the test. The
// read index is no part of the start: the model keeps the positioner's until the read-out writes it, an abort too.
TEST_F(RampTestPage, PutsNothingThatNoWriteOfTheStartCarries)
{
    constexpr double kLastBlock = testbed::CSignatureTests::kLastBlock;
    Device().Set(Param::SignatureReadIndex, kLastBlock);
    Open();
    const double slotsStart = Device().Get(Param::PARAMETER_StartPosition);
    ASSERT_NE(slotsStart, 10);
    ASSERT_EQ(ModelValue(Param::SignatureReadIndex), kLastBlock);
    Type(IDC_START_POSITION, L"10");
    Type(IDC_STOP_POSITION, L"90");
    Type(IDC_HOLD_TIME, L"1");
    Type(IDC_RAMP_TIME, L"2");
    Click(IDC_BIDIRECTIONAL);
    Answer(Button::Yes);
    Click(IDC_START);
    Tick();
    ASSERT_THAT(Device().Writes(), ElementsAre(Wrote(Param::SignatureNumber, 5)));
    EXPECT_EQ(ModelValue(Param::PARAMETER_StartPosition), slotsStart);
    EXPECT_EQ(ModelValue(Param::SignatureConfig), Device().Get(Param::SignatureConfig));
    EXPECT_EQ(ModelValue(Param::SignatureReadIndex), kLastBlock);

    // The command that carries the signature setting brings the slot's settings with it.
    ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                            static_cast<long>(RequestType::ReadParameter), std::to_wstring(Param::SignatureConfig)));
    AwaitDtm();
    TickUntil([&] { return Tests().IsRunning(); });
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, 5), Wrote(Param::PARAMETER_StartPosition, 10),
                            Wrote(Param::PARAMETER_StopPosition, 90), Wrote(Param::PARAMETER_HoldTime, 1),
                            Wrote(Param::PARAMETER_RampTime, 2), Wrote(Param::SignatureConfig, 1)));
    EXPECT_EQ(ModelValue(Param::PARAMETER_StartPosition), 10);
    EXPECT_EQ(ModelValue(Param::SignatureReadIndex), kLastBlock);

    Click(IDC_STOP);
    AwaitStatus(L"STATUSABORTED");
    EXPECT_EQ(ModelValue(Param::SignatureReadIndex), Device().Get(Param::SignatureReadIndex));
}

TEST_F(RampTestPage, ARetryAfterACommunicationErrorAbortsTheTest)
{
    Open();
    StartTest(false);
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    TickUntil([&] { return !Tests().IsRunning(); });
    AwaitStatus(L"STATUSABORTED");
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
    EXPECT_TRUE(IsNavigationShown());
}

TEST_F(RampTestPage, ReleasingTheChannelInMidRunAbortsTheTest)
{
    Open();
    StartTest(false);
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_FALSE(Tests().IsRunning());
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureConfig, 34)));
}

TEST_F(RampTestPage, AStartThatIsNotConfirmedSendsNothing)
{
    Open();
    Answer(Button::No);
    Click(IDC_START);
    Tick(3);
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_EQ(Tests().StartCount(), 0);
}

// The arrows keep the limited number itself; the entry shows it with one decimal, and that is what is written.
TEST_F(RampTestPage, KeepsTypedSettingsWithinTheirLimits)
{
    Open();
    const test::TypedNumber cases[] = {
        {IDC_START_POSITION, IDC_START_POSITION_SPIN, L"200", L"110", 110},
        {IDC_START_POSITION, IDC_START_POSITION_SPIN, L"-20", L"-10", -10},
        {IDC_STOP_POSITION, IDC_STOP_POSITION_SPIN, L"120", L"110", 110},
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"word", L"word", 2}, // no number, and the arrows keep theirs
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"0", L"1", 1},
        {IDC_HOLD_TIME, IDC_HOLD_TIME_SPIN, L"70", L"65", 65},
        {IDC_RAMP_TIME, IDC_RAMP_TIME_SPIN, L"-3", L"0", 0},
        {IDC_RAMP_TIME, IDC_RAMP_TIME_SPIN, L"70", L"65", 65},
    };
    ExpectTyped(cases);

    // From 65 the arrows of the hold time stop, and those of the test duration go on to 65.535 s.
    Spin(IDC_HOLD_TIME_SPIN, 1);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_HOLD_TIME_SPIN), 65);
    Spin(IDC_RAMP_TIME_SPIN, 10);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_RAMP_TIME_SPIN), 65.535);
    EXPECT_EQ(Text(IDC_RAMP_TIME), L"65.5");
    Answer(Button::Yes);
    Click(IDC_START);
    TickUntil([&] { return Tests().IsRunning(); });
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::PARAMETER_RampTime, 65.5)));
}

TEST_F(RampTestPage, SavesThePlottedRunAndLoadsItBack)
{
    Open();
    StartTest(false);
    AwaitStatus(L"M58TEST_COMPLETE");
    // Changed after the run, this is not what the file is of.
    Type(IDC_HOLD_TIME, L"7");
    ChooseFile(L"run1.rmp");
    Click(IDC_SAVE);
    EXPECT_THAT(ProposedFileName(), StartsWith(L"FV-101_" + TextOf(L"RAMP") + L"_"));
    ASSERT_TRUE(std::filesystem::exists(test::TempFolder() / L"run1.prp"));

    Type(IDC_START_POSITION, L"33");
    ChooseFile(L"run1.rmp");
    Click(IDC_LOAD);
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"FROMFILE"));
    EXPECT_EQ(Text(IDC_START_POSITION), L"10");
    EXPECT_EQ(Text(IDC_HOLD_TIME), L"1");
    EXPECT_FALSE(Item(IDC_BIDIRECTIONAL).IsChecked());
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);

    // A loaded run is gone when the user comes back.
    ShowWithoutTicks(ViewId::RampCompare);
    Show(ViewId::RampTest);
    EXPECT_THAT(Points(IDC_PLOT, L"Position"), IsEmpty());
    EXPECT_EQ(Text(IDC_TEST_STATUS), L"");
}

TEST_F(RampTestPage, AFileThatCannotBeReadLeavesThePlotAsItIs)
{
    Open();
    StartTest(false);
    AwaitStatus(L"M58TEST_COMPLETE");
    std::ofstream(test::TempFolder() / L"broken.rmp") << "not a plot";
    ChooseFile(L"broken.rmp");
    Click(IDC_LOAD);
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"FILEOPENERR")));
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);
}

TEST_F(RampTestPage, PrintsTheRunWithBothPictures)
{
    Open();
    StartTest(false);
    AwaitStatus(L"M58TEST_COMPLETE");
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"StartPosn"), L"10");
    EXPECT_EQ(fields.at(L"BiDirValue"), L"");
    EXPECT_EQ(fields.at(L"TitleLbl"), TextOf(L"RAMPREPORTTITLE"));
    EXPECT_EQ(fields.at(L"lblTestDateResult").empty(), false);
    SavePrintedPages(L"RampTestReport");
}

// Without a plotted run the report is of the settings as they stand; with one, of that run's own.
TEST_F(RampTestPage, PrintsTheBothWaysMarkOfTheCheckBoxOrOfThePlottedRun)
{
    Open();
    const auto printedMark = [&] {
        Click(IDC_PRINT);
        return Printed().back().fields.at(L"BiDirValue");
    };
    ASSERT_TRUE(Item(IDC_BIDIRECTIONAL).IsChecked());
    Type(IDC_START_POSITION, L"15");
    EXPECT_EQ(printedMark(), L"X");
    EXPECT_EQ(Printed().back().fields.at(L"StartPosn"), L"15");
    SavePrintedPages(L"RampTestReportWithoutRun");
    Click(IDC_BIDIRECTIONAL);
    EXPECT_EQ(printedMark(), L"");

    StartTest(true);
    AwaitStatus(L"M58TEST_COMPLETE");
    Click(IDC_BIDIRECTIONAL);
    ASSERT_FALSE(Item(IDC_BIDIRECTIONAL).IsChecked());
    EXPECT_EQ(printedMark(), L"X");
}

TEST_F(RampTestPage, SetsABaselineWithTheInnerLoopAndRetrievesBothItsDirections)
{
    constexpr int kBaseline = 1;
    constexpr int kBaselineReturn = 2;
    constexpr unsigned kBothWaysWithInnerLoop = 5 + 64;
    Open();
    Click(IDC_SET_BASELINE);
    Click(IDC_INNER_LOOP);
    StartTest();
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, kBaseline), Wrote(Param::PARAMETER_StartPosition, 10),
                            Wrote(Param::PARAMETER_StopPosition, 90), Wrote(Param::PARAMETER_HoldTime, 1),
                            Wrote(Param::PARAMETER_RampTime, 2),
                            Wrote(Param::SignatureConfig, kBothWaysWithInnerLoop)));
    AwaitStatus(L"M58TEST_COMPLETE");
    // The way back lies in the next slot.
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureNumber, kBaselineReturn)));
    const auto run = Points(IDC_PLOT, L"Position");
    ASSERT_EQ(run.size(), 416u);

    Device().ClearRecords();
    Type(IDC_START_POSITION, L"30");
    Type(IDC_HOLD_TIME, L"9");
    Click(IDC_BIDIRECTIONAL);
    Press(IDC_RETRIEVE_BASELINE);
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"M58TEST_COMPLETE"));
    // The baseline's own settings, and both its directions because it went both ways.
    EXPECT_EQ(Text(IDC_START_POSITION), L"10");
    EXPECT_EQ(Text(IDC_HOLD_TIME), L"1");
    // The slot with its read index, the read index again before the first block, then the way back's slot.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, kBaseline), Wrote(Param::SignatureReadIndex, 0),
                            Wrote(Param::SignatureReadIndex, 0), Wrote(Param::SignatureNumber, kBaselineReturn),
                            Wrote(Param::SignatureReadIndex, 0)));
    const auto retrieved = Points(IDC_PLOT, L"Position");
    ASSERT_EQ(retrieved.size(), 416u);
    EXPECT_DOUBLE_EQ(retrieved.back().x, 415 * 4.0 / 208);
    EXPECT_DOUBLE_EQ(retrieved[207].y, run[207].y);
    EXPECT_DOUBLE_EQ(retrieved[415].y, run[415].y);
    EXPECT_EQ(Points(IDC_PLOT, L"PosnvCmdOpen").size(), 208u);
    EXPECT_EQ(Points(IDC_PLOT, L"PosnvCmdClose").size(), 208u);
    EXPECT_EQ(Tests().StartCount(), 1);
}

} // namespace

namespace {

TEST_F(RampTestPage, ARetryWhileIdleReadsAgainAndAbortsNothing)
{
    Open();
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    TickUntil([&] { return !Dialogs().empty(); });
    Settle();
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"DTMCOMMERR"))));
    EXPECT_THAT(Device().Writes(), Each(Not(Wrote(Param::SignatureConfig, 34))));
    EXPECT_THAT(Device().Writes(), Contains(Wrote(Param::SignatureNumber, 5)));
    EXPECT_TRUE(IsEnabled(IDC_START));
}

class OfflineRampTestPage : public Test, public test::CPageDriver {
protected:
    OfflineRampTestPage() : CPageDriver({.online = false}) {}
};

TEST_F(OfflineRampTestPage, OffersOnlyTheFileAndTheReport)
{
    Show(ViewId::RampTest);
    for (const int id : {IDC_START, IDC_STOP, IDC_RETRIEVE_BASELINE, IDC_START_POSITION, IDC_BIDIRECTIONAL, IDC_SAVE})
        EXPECT_FALSE(IsEnabled(id)) << id;
    for (const int id : {IDC_LOAD, IDC_PRINT})
        EXPECT_TRUE(IsEnabled(id)) << id;
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

} // namespace
