/*
 * Runs the step test page against the testbed's positioner and checks what is written, plotted,
 * stored, loaded and printed. A case opens the page first, then starts a run by typing settings,
 * laying the answer ready and clicking Start, and ticks until the page reports an outcome. Later
 * steps often change an entry on purpose, so that a value coming back shows whether it was taken
 * from the positioner, the file or the finished run. The last cases cover a report template that
 * is gone and a read-out that makes no progress.
 */
#include "gui/pages/diagnostics/CStepTestIds.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

class StepTestPage : public Test, public test::CPageDriver {
protected:
    testbed::CSignatureTests& Tests() { return Device().Behaviour<testbed::CSignatureTests>(); }

    // Takes the page as far as being shown, without starting a run; RunTest and the clicks of the
    // cases need it done first.
    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::StepTest);
    }

    /// From 20 to 80 %, held 2 s: 3 s recorded, so 3 / 208 s between points.
    void RunTest()
    {
        Type(IDC_START_POSITION, L"20");
        Type(IDC_STOP_POSITION, L"80");
        Type(IDC_HOLD_TIME, L"2");
        Answer(Button::Yes);
        Click(IDC_START);
        // Waits for both signs, since an enabled Start alone also describes a page that has not
        // run yet.
        TickUntil([&] { return IsEnabled(IDC_START) && Text(IDC_TEST_STATUS) == TextOf(L"M58TEST_COMPLETE"); });
    }
};

TEST_F(StepTestPage, RunsAStepAndPlotsHowTheValveFollowed)
{
    Open();
    RunTest();
    // ElementsAre fixes order and number, so an extra write fails too: the slot, the four
    // settings, the configuration, and last the read index set to 0 for the read-out. The ramp
    // time is written as 0 although this test types none.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::SignatureNumber, 5), Wrote(Param::PARAMETER_StartPosition, 20),
                            Wrote(Param::PARAMETER_StopPosition, 80), Wrote(Param::PARAMETER_HoldTime, 2),
                            Wrote(Param::PARAMETER_RampTime, 0), Wrote(Param::SignatureConfig, 1),
                            Wrote(Param::SignatureReadIndex, 0)));
    const auto command = Points(IDC_PLOT, L"Command");
    const auto position = Points(IDC_PLOT, L"Position");
    ASSERT_EQ(position.size(), 208u);
    // The first point lies at 0, so 208 points span 207 intervals: 207 * 3 / 208 is about 2.99 s,
    // not 3 s.
    EXPECT_DOUBLE_EQ(position.back().x, 207 * 3.0 / 208);
    EXPECT_DOUBLE_EQ(command.front().y, 20);
    EXPECT_DOUBLE_EQ(command.back().y, 80);
    // The step is at once, the valve follows with a lag.
    EXPECT_LT(position[60].y, 75);
    // Point 60, at about 0.87 s, is still below 75 %; by the last point the lag has all but gone,
    // within 3 of the target.
    EXPECT_NEAR(position.back().y, 80, 3);
    EXPECT_FALSE(Tests().IsRunning());
    Tick(2);
    SavePicture(L"StepTest");
}

TEST_F(StepTestPage, RetrievesTheBaselineThatARunSet)
{
    Open();
    // Chosen before the run, this makes the run fill slot 0, which the retrieval then reads.
    Click(IDC_SET_BASELINE);
    RunTest();
    EXPECT_EQ(Tests().GetSlot(0).points.size(), 208u);
    // Puts a different number in the entry, so that the 80 seen after retrieving can only have
    // come from the stored run.
    Type(IDC_STOP_POSITION, L"50");
    Press(IDC_RETRIEVE_BASELINE);
    EXPECT_EQ(Text(IDC_STOP_POSITION), L"80");
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"M58TEST_COMPLETE"));
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);
    // Still one start: retrieving reads the stored points and does not move the valve again.
    EXPECT_EQ(Tests().StartCount(), 1);
}

TEST_F(StepTestPage, SavesTheRunAndRefusesAFileWithoutSettings)
{
    Open();
    RunTest();
    ChooseFile(L"step.stp");
    Click(IDC_SAVE);
    EXPECT_THAT(ProposedFileName(), StartsWith(L"FV-101_" + TextOf(L"STEP") + L"_"));
    // Saving step.stp also writes step.prp beside it, with the looks of the plot.
    EXPECT_TRUE(std::filesystem::exists(test::TempFolder() / L"step.prp"));

    // Overwrites the entry so that the 20 below must come from the file.
    Type(IDC_START_POSITION, L"0");
    ChooseFile(L"step.stp");
    Click(IDC_LOAD);
    EXPECT_EQ(Text(IDC_START_POSITION), L"20");
    EXPECT_EQ(Text(IDC_TEST_STATUS), TextOf(L"FROMFILE"));

    // A file with one position point and no settings channel. It must be refused, and the plot
    // must keep its 208 points instead of taking over the single one.
    widgets::CPlotModel empty;
    empty.AddChannel({.name = L"Position"});
    empty.GetChannel(L"Position").AddPoint(0, 1);
    empty.SaveData(test::TempFolder() / L"empty.stp");
    ChooseFile(L"empty.stp");
    Click(IDC_LOAD);
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"FILEOPENERR")));
    EXPECT_EQ(Points(IDC_PLOT, L"Position").size(), 208u);
    // Its looks were written where they harm nobody.
    EXPECT_FALSE(std::filesystem::exists(test::TempFolder() / L"default.prp"));
}

// A file's settings are shown with one decimal, which a start then writes, while the arrows go on from the stored
// numbers.
TEST_F(StepTestPage, ShowsTheSettingsOfAFileAsAStartWritesThem)
{
    Open();
    RunTest();
    const std::filesystem::path file = ChooseFile(L"step.stp");
    Click(IDC_SAVE);
    widgets::CPlotModel stored;
    for (const wchar_t* name : {L"Position", L"Command", L"ILCmd", L"ILPos", L"TestSettings", L"TagName"})
        stored.AddChannel({.name = name});
    stored.LoadData(file.wstring());
    widgets::CPlotChannel& settings = stored.GetChannel(L"TestSettings");
    // Points 0 and 1 hold the start and stop positions. 12.34 shows as 12.3 and 12.36 as 12.4,
    // which tells rounding from cutting off, as a cut would give 12.3 for both.
    settings.SetPointY(0, 12.34);
    settings.SetPointY(1, 12.36);
    stored.SaveData(file.wstring());

    ChooseFile(L"step.stp");
    Click(IDC_LOAD);
    EXPECT_EQ(Text(IDC_START_POSITION), L"12.3");
    EXPECT_EQ(Text(IDC_STOP_POSITION), L"12.4");
    EXPECT_DOUBLE_EQ(SpinValue(IDC_START_POSITION_SPIN), 12.34);
    EXPECT_DOUBLE_EQ(SpinValue(IDC_STOP_POSITION_SPIN), 12.36);

    // Drops the writes of the first run, so that the ones checked below belong to the second
    // start.
    Device().ClearRecords();
    Answer(Button::Yes);
    Click(IDC_START);
    TickUntil([&] { return Tests().IsRunning(); });
    EXPECT_THAT(Device().Writes(), IsSupersetOf({Wrote(Param::PARAMETER_StartPosition, 12.3),
                                                 Wrote(Param::PARAMETER_StopPosition, 12.4)}));
}

TEST_F(StepTestPage, PrintsTheRunAsItWasRun)
{
    Open();
    RunTest();
    // Changed after the run, this entry must not reach the report, which gives the 2 s that the
    // run was held.
    Type(IDC_HOLD_TIME, L"9");
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].fields.at(L"HoldTime"), L"2");
    EXPECT_EQ(printed[0].fields.at(L"TitleLbl"), TextOf(L"StepTestReport"));
    SavePrintedPages(L"StepTestReport");
}

} // namespace

namespace {

TEST_F(StepTestPage, WithoutItsReportTemplateItSaysSoAndPrintsNothing)
{
    // Removed before the page opens, because opening already reports the loss; printing then
    // reports it a second time, hence two dialogs at the end.
    std::filesystem::remove(test::InstallFolder() / L"Reports" / L"StepTestRept.xml");
    Open();
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"INSTALLATION_CORRUPTED"))));
    Click(IDC_PRINT);
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"INSTALLATION_CORRUPTED")),
                                       HasSubstr(TextOf(L"INSTALLATION_CORRUPTED"))));
    EXPECT_THAT(Printed(), IsEmpty());
}

} // namespace

namespace {

TEST_F(StepTestPage, GivesUpAReadOutThatNeverEnds)
{
    Open();
    // Keeps the read index from moving on, so the read-out cannot finish by itself.
    Tests().HoldReadIndex(true);
    Type(IDC_HOLD_TIME, L"1");
    Answer(Button::Yes);
    Click(IDC_START);
    TickUntil([&] { return Text(IDC_TEST_STATUS) == TextOf(L"READOUT_FAILED"); });
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"READOUT_FAILED")));
    const auto blockReads =
        std::ranges::count_if(Device().Exchanges(), [](const auto& exchange) { return exchange.command == 214; });
    // The exact count pins the limit: the page neither reads on for ever nor gives up sooner.
    EXPECT_EQ(blockReads, 104);
    // After giving up, the user can start again and leave the page.
    EXPECT_TRUE(IsEnabled(IDC_START));
    EXPECT_TRUE(IsNavigationShown());
}

} // namespace
