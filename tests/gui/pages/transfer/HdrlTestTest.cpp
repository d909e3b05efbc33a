/*
 * Runs the HDRL test page against a simulated positioner and checks three things: what the page
 * writes to the device, what it shows, and what it saves, loads and prints. Most tests open the
 * page, start a run with a confirmed question, wait for a number of written commands or for the
 * Start button, and then compare. The original command and command source are set before the page
 * opens, and a run must give both back however it ends. Other tests feed the page files built by
 * HdrlRunFile, whose date, settling time and errors are known in advance.
 */
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "gui/pages/transfer/CHdrlAnalysis.h"
#include "tests/gui/pages/transfer/HdrlFiles.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;
using test::Wrote;
using testbed::Button;

// The value of ControlEnable before a run. A run sets it to 1 and has to return it to this.
constexpr double kAnalog = 0;
constexpr double kOriginalCommand = 37.25;

// The constructor prepares the valve and the original command before the page exists, so that the
// page finds them when it first reads the device. Tests set hysteresis or offset on top of this as
// they need.
class HdrlTestPage : public Test, public test::CPageDriver {
protected:
    HdrlTestPage()
    {
        // A valve that settles well within the shortest hold, with play only.
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Valve().properties.frictionLbf = 0;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
    }

    // Returns once Start is enabled, which is the sign used throughout that the page is ready for
    // a run. The ASSERT leaves only this method, not the test that called it.
    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::HdrlTest);
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    }

    // Clears the records before the click, so that the write counts in a test begin with this run.
    // The answer is queued first because the click raises the question. It returns as soon as Stop
    // is enabled, with the run still under way.
    void Start(const wchar_t* settlingTime = L"2")
    {
        Type(IDC_SETTLING_TIME, settlingTime);
        Device().ClearRecords();
        Answer(Button::Yes);
        Click(IDC_HDRL_START);
        TickUntil([&] { return IsEnabled(IDC_HDRL_STOP); });
    }

    // Start comes back only after the originals are written, so the tests may check the device
    // straight after this.
    void AwaitIdle()
    {
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    }

    // Picks the command writes out of the records in their order and leaves out those of
    // ControlEnable. The write that restores the original command counts as well, so a run stopped
    // after 4 commands ends with 5. The cast is needed because Device() is not const.
    std::vector<double> CommandsWritten() const
    {
        std::vector<double> values;
        for (const testbed::VariableWrite& write : const_cast<HdrlTestPage*>(this)->Device().Writes())
            if (write.id == Param::PARAMETER_CmdPctDigital)
                values.push_back(write.value);
        return values;
    }

    // Reads the simulated device itself, not what the page or the DTM holds of it.
    void ExpectOriginalsBack()
    {
        EXPECT_EQ(Device().Get(Param::ControlEnable), kAnalog);
        EXPECT_DOUBLE_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
    }
};

TEST_F(HdrlTestPage, ARunOnAValveWithHysteresisReportsThatHysteresis)
{
    // Play of 1.2 splits into 0.6 on each side of a level. The error is 0.6 rising and -0.6
    // falling, and their distance is the 1.2 expected below.
    Device().Valve().properties.hysteresis = 1.2;
    Open();
    EXPECT_FALSE(IsEnabled(IDC_HDRL_STOP));
    Start();
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_EQ(Device().Get(Param::ControlEnable), 1);
    AwaitIdle();

    // 25 commands of the profile, then the originals back, the command first.
    std::vector<double> expected(hdrl::kProfile.begin(), hdrl::kProfile.end());
    expected.push_back(kOriginalCommand);
    EXPECT_THAT(CommandsWritten(), ElementsAreArray(expected));
    // The 25 wildcards stand for the profile's commands, whose values the check above covers. This
    // one fixes the order: source to digital first, and back to analog as the very last write.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(Wrote(Param::ControlEnable, 1), _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _,
                            _, _, _, _, _, Wrote(Param::PARAMETER_CmdPctDigital, kOriginalCommand),
                            Wrote(Param::ControlEnable, kAnalog)));
    ExpectOriginalsBack();
    EXPECT_TRUE(IsNavigationShown());

    // Rising the valve stops 0.6 short of each level, falling 0.6 beyond it; both cycles alike.
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"1.2");
    EXPECT_EQ(Text(IDC_HD_MAXIMUM), L"1.2");
    EXPECT_EQ(Text(IDC_REPEAT_AVERAGE), L"0");
    EXPECT_EQ(Text(IDC_REPEAT_MAXIMUM), L"0");
    EXPECT_EQ(Text(IDC_LINEARITY_ERROR), L"0");

    const auto position = Points(IDC_HDRL_PLOT, hdrl::kPosition);
    // 25 steps give 2 * 25 - 1 = 49 points, and the last step begins after 24 holds of 2 seconds,
    // at 48.
    ASSERT_EQ(position.size(), 49u);
    EXPECT_DOUBLE_EQ(position.back().x, 48);
    // A step's own point has twice its number as index. Index 2 is step 1, rising to 10 and
    // stopping at 9.4; index 22 is step 11, falling to 10 and stopping at 10.6.
    EXPECT_NEAR(position[2].y, 9.4, 1e-6);
    EXPECT_NEAR(position[22].y, 10.6, 1e-6);
    const auto falling = Points(IDC_HDRL_PLOT, hdrl::kPasses[1]);
    ASSERT_EQ(falling.size(), 5u);
    EXPECT_EQ(falling[0].x, 90);
    // The pass channels hold command less position, so a valve that stops above its command on the
    // way down gives a negative value.
    EXPECT_NEAR(falling[0].y, -0.6, 1e-6);
    EXPECT_EQ(Points(IDC_HDRL_PLOT, hdrl::kAverageError).size(), 5u);
    EXPECT_EQ(Points(IDC_HDRL_PLOT, hdrl::kLeastSquareLine).size(), 5u);
    EXPECT_FALSE(IsEnabled(IDC_HDRL_STOP));
    SavePicture(L"HdrlTest");
    Click(IDC_VIEW_HDR);
    // The button of the view on show is disabled, which is how the tests tell the current view.
    EXPECT_FALSE(IsEnabled(IDC_VIEW_HDR));
    SavePicture(L"HdrlTestHdr");
    Click(IDC_VIEW_LINEARITY);
    SavePicture(L"HdrlTestLinearity");
}

TEST_F(HdrlTestPage, StopGivesThePositionerBackItsCommandAndSource)
{
    Open();
    Start();
    TickUntil([&] { return CommandsWritten().size() == 4; });
    Click(IDC_HDRL_STOP);
    // Stop goes off with the click itself, before the originals have been written.
    EXPECT_FALSE(IsEnabled(IDC_HDRL_STOP));
    AwaitIdle();
    ExpectOriginalsBack();
    EXPECT_EQ(CommandsWritten().size(), 5u);
    EXPECT_TRUE(IsNavigationShown());
    // A stopped run has no results.
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"");
    // Time passes after the stop to show that no further step of the profile goes out: 4 commands
    // and the restored one remain 5.
    Tick(30);
    EXPECT_EQ(CommandsWritten().size(), 5u);
}

TEST_F(HdrlTestPage, LeavingDuringARunWritesTheOriginalsBackAndKeepsThemForTheNextVisit)
{
    Open();
    Start();
    TickUntil([&] { return CommandsWritten().size() == 3; });
    Leave();
    // With the page left there is no button to wait for, so the test watches the device. The
    // source is the last of the two writes, so once it is analog the command must be back as well.
    TickUntil([&] { return Device().Get(Param::ControlEnable) == kAnalog; });
    ExpectOriginalsBack();

    Show(ViewId::HdrlTest);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    // A second run shows that the page still knows the true originals. Had it taken the first
    // run's last command for the original, the check after this stop would fail.
    Start();
    Click(IDC_HDRL_STOP);
    AwaitIdle();
    ExpectOriginalsBack();
}

TEST_F(HdrlTestPage, ARetryAfterACommunicationErrorWritesTheOriginalsBack)
{
    Open();
    Start();
    TickUntil([&] { return CommandsWritten().size() == 2; });
    // The fault and the answer to the question it raises are both set before time moves on. After
    // the retry the page ends the run by restoring the originals.
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    AwaitIdle();
    ExpectOriginalsBack();
    EXPECT_TRUE(IsNavigationShown());
}

TEST_F(HdrlTestPage, ARetryBeforeTheFirstReadReadsAgainAndWritesNothing)
{
    // The fault waits before the page opens, so it strikes ahead of the first read. With no
    // originals known yet there is nothing to write back, and Open returns only if the retry got
    // the page ready.
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::Yes);
    Open();
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(HdrlTestPage, NoStartWithoutConfirmation)
{
    Open();
    Device().ClearRecords();
    Answer(Button::No);
    Click(IDC_HDRL_START);
    // Gives a run that had started in spite of the refusal time to write its first command.
    Tick(12);
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_HDRL_START));
}

TEST_F(HdrlTestPage, TheSettlingTimeStaysWithinItsLimits)
{
    Open();
    EXPECT_EQ(Text(IDC_SETTLING_TIME), L"3");
    // The limits are 2 and 10000, and fractions are rounded to the nearest whole number first.
    // Text that is no number stays as typed. 12000 fits into 16 bits and is cut to 10000, while
    // 70000 does not fit, counts as 0 and becomes 2.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"abc", L"abc"},
        {L"", L""},
        {L"0", L"2"},
        {L"1", L"2"},
        {L"-5", L"2"},
        {L"12000", L"10000"},
        {L"15", L"15"},
        {L"2.6", L"3"},
        {L"14.4", L"14"},
        // Beyond what a whole 16-bit number holds counts as 0, which is the shortest time.
        {L"70000", L"2"},
    };
    for (const auto& [typed, shown] : cases) {
        Type(IDC_SETTLING_TIME, typed);
        EXPECT_EQ(Text(IDC_SETTLING_TIME), shown) << testing::PrintToString(std::wstring(typed));
    }
}

// Offline no test can run, but a saved run is loaded and printed: a report for the office.
TEST(HdrlTestOffline, OnlyLoadIsOfferedAndALoadedRunPrints)
{
    // The driver is built by hand because being offline is settled at its construction, and the
    // fixture builds an online one.
    test::CPageDriver driver({.online = false});
    ASSERT_TRUE(driver.Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    driver.AwaitDtm();
    driver.Show(ViewId::HdrlTest);
    driver.Tick(12);
    // Checks all five buttons each time: those listed must be enabled and the rest disabled, so a
    // button offered by mistake fails as well.
    const auto expectOffered = [&](std::initializer_list<int> offered, const char* moment) {
        for (const int id : {IDC_HDRL_LOAD, IDC_HDRL_SAVE, IDC_HDRL_START, IDC_HDRL_STOP, IDC_PRINT})
            EXPECT_EQ(driver.IsEnabled(id), std::ranges::find(offered, id) != offered.end()) << moment << " " << id;
    };
    expectOffered({IDC_HDRL_LOAD}, "opened");
    // Half a percent of play in the first cycle's way down.
    test::HdrlRunFile{.offset = [](int k) { return k > 6 && k < 12 ? 0.5 : 0.0; }}.Write(L"old.hdrl");
    driver.ChooseFile(L"old.hdrl");
    driver.Click(IDC_HDRL_LOAD);
    EXPECT_EQ(driver.Points(IDC_HDRL_PLOT, hdrl::kPosition).size(), 49u);
    EXPECT_EQ(driver.Text(IDC_SETTLING_TIME), L"5") << "the run's, where no default stood";
    driver.Tick(4);
    expectOffered({IDC_HDRL_LOAD, IDC_PRINT}, "with a file shown");
    driver.SavePicture(L"HdrlTestOfflineLoaded");

    driver.Click(IDC_PRINT);
    const auto printed = driver.Printed();
    ASSERT_EQ(printed.size(), 1u) << testing::PrintToString(driver.Dialogs());
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"lblTestDateResult"), L"7/4/2009");
    EXPECT_EQ(fields.at(L"lblPosSettlingTimeValue"), L"5");
    EXPECT_EQ(fields.at(L"lblAverageValue"), L"0.5");
    EXPECT_EQ(fields.at(L"lblMaximumValue"), L"0.5");
    // The two falling passes differ by 0.5 at each level, because only the first has the offset,
    // and this is the greatest repeat error.
    EXPECT_EQ(fields.at(L"lblMaximumValueReapt"), L"0.5");
    driver.SavePrintedPages(L"HdrlTestReportOffline");

    // Another visit starts without a file of its own.
    driver.Show(ViewId::Root);
    driver.Show(ViewId::HdrlTest);
    expectOffered({IDC_HDRL_LOAD}, "opened again");
    // Covers the whole test: neither opening, loading nor printing may exchange anything with the
    // device.
    EXPECT_THAT(driver.Device().Exchanges(), IsEmpty());
}

// An empty or a stopped run is no test to keep; one that ran to its end or came from a file is.
TEST_F(HdrlTestPage, SaveIsOfferedOnlyForARunThatEndedOrWasLoaded)
{
    Open();
    EXPECT_FALSE(IsEnabled(IDC_HDRL_SAVE)) << "no run yet";
    // Online the report may be printed without any run, whereas offline the button waits for a
    // loaded file.
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    Start();
    TickUntil([&] { return CommandsWritten().size() == 3; });
    Click(IDC_HDRL_STOP);
    AwaitIdle();
    EXPECT_FALSE(IsEnabled(IDC_HDRL_SAVE)) << "a stopped run";
    EXPECT_TRUE(IsEnabled(IDC_PRINT));

    test::HdrlRunFile{}.Write(L"old.hdrl");
    ChooseFile(L"old.hdrl");
    Click(IDC_HDRL_LOAD);
    EXPECT_TRUE(IsEnabled(IDC_HDRL_SAVE)) << "a loaded run";

    // The loaded run could be saved until now. Starting a new one withdraws the offer until that
    // run has ended.
    Start();
    EXPECT_FALSE(IsEnabled(IDC_HDRL_SAVE)) << "a run under way";
    AwaitIdle();
    EXPECT_TRUE(IsEnabled(IDC_HDRL_SAVE)) << "a run that ended";
}

TEST_F(HdrlTestPage, ASavedRunLoadsWithItsResultsAndPrints)
{
    Device().Valve().properties.hysteresis = 0.5;
    Device().Valve().properties.offset = 0.3;
    Open();
    Start(L"2");
    AwaitIdle();
    // The results are remembered as shown and compared as text after the load, so the file must
    // bring back the same rounding too.
    const std::wstring hysteresis = Text(IDC_HD_AVERAGE);
    const std::wstring linearity = Text(IDC_LINEARITY_ERROR);
    EXPECT_EQ(hysteresis, L"0.5");
    const std::filesystem::path file = ChooseFile(L"run.hdrl");
    Click(IDC_HDRL_SAVE);
    ASSERT_TRUE(std::filesystem::exists(file));

    // Another run changes what is shown; the file brings the first one back, with its settling time.
    Device().Valve().properties.hysteresis = 0;
    // The second run differs from the first in result and in settling time, so a load that did
    // nothing could not pass the checks below.
    Start(L"3");
    AwaitIdle();
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"0");
    ChooseFile(L"run.hdrl");
    Click(IDC_HDRL_LOAD);
    EXPECT_EQ(Text(IDC_HD_AVERAGE), hysteresis);
    EXPECT_EQ(Text(IDC_LINEARITY_ERROR), linearity);
    EXPECT_EQ(Text(IDC_SETTLING_TIME), L"2");
    EXPECT_EQ(Points(IDC_HDRL_PLOT, hdrl::kAverageError).size(), 5u);

    // Printing starts from another view than the control signal, so the last check proves that the
    // report changed it.
    Click(IDC_VIEW_HDR);
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"lblAverageValue"), hysteresis);
    EXPECT_EQ(fields.at(L"lblPosSettlingTimeValue"), L"2");
    EXPECT_EQ(fields.at(L"HysDeadResult"), L"Hysteresis & Deadband");
    EXPECT_EQ(fields.at(L"lblPosSettlingTime"), TextOf(L"IDC_STATICPOSSET") + L":");
    EXPECT_FALSE(fields.at(L"lblTestDateResult").empty());
    // The report ends in the control signal view.
    EXPECT_FALSE(IsEnabled(IDC_VIEW_CONTROL_SIGNAL));
    SavePrintedPages(L"HdrlTestReport");
}

// The entry is for the next run; the file and the report say how the run shown was made.
TEST_F(HdrlTestPage, TheRunKeepsItsOwnSettlingTimeWhenTheEntryChangesAfterIt)
{
    Open();
    Start(L"2");
    AwaitIdle();
    // The entry is changed before saving and printing, and again to 9 before loading. Only a
    // settling time kept with the run itself can give 2 in the report and in the entry after the
    // load.
    Type(IDC_SETTLING_TIME, L"7");
    ChooseFile(L"run.hdrl");
    Click(IDC_HDRL_SAVE);
    Click(IDC_PRINT);
    EXPECT_EQ(Printed().at(0).fields.at(L"lblPosSettlingTimeValue"), L"2");

    Type(IDC_SETTLING_TIME, L"9");
    ChooseFile(L"run.hdrl");
    Click(IDC_HDRL_LOAD);
    EXPECT_EQ(Text(IDC_SETTLING_TIME), L"2");
}

TEST_F(HdrlTestPage, AFileThatTheAnalysisCannotTakeLeavesTheRunShown)
{
    Open();
    Start();
    AwaitIdle();
    const auto before = Points(IDC_HDRL_PLOT, hdrl::kPosition);
    const std::filesystem::path file = ChooseFile(L"broken.hdrl");
    {
        std::ofstream out(file);
        out << "not a plot\n";
    }
    Click(IDC_HDRL_LOAD);
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"FILEOPENERR")));
    // The failed load must come before any change to the page: the curve keeps its points, and the
    // result still reads 0 instead of being emptied.
    EXPECT_EQ(Points(IDC_HDRL_PLOT, hdrl::kPosition).size(), before.size());
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"0");
}

} // namespace

namespace {

// Before any run or file the report holds no results, the settling time that the entry shows and, as its test date,
// the day on which the page was opened.
TEST_F(HdrlTestPage, AReportBeforeAnyRunPrintsNoResultsAndTheDayThePageWasOpened)
{
    // Month, day and year without leading zeros, in the form that the report uses.
    const auto today = [] {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        return std::to_wstring(now.wMonth) + L"/" + std::to_wstring(now.wDay) + L"/" + std::to_wstring(now.wYear);
    };
    const std::wstring opened = today();
    Open();
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& fields = printed[0].fields;
    // The day is taken before opening and once more after printing, so the test also holds when
    // midnight falls between the two.
    EXPECT_THAT(fields.at(L"lblTestDateResult"), AnyOf(opened, today()));
    EXPECT_EQ(fields.at(L"lblPosSettlingTimeValue"), Text(IDC_SETTLING_TIME));
    // The fields must be present though empty, as at() throws for a missing name.
    for (const wchar_t* result : {L"lblAverageValue", L"lblMaximumValue", L"lblAverageValueReapt",
                                  L"lblMaximumValueReapt", L"lblLinearErrorValue"})
        EXPECT_EQ(fields.at(result), L"") << result;
}

TEST_F(HdrlTestPage, ALoadedRunKeepsItsDateAndSettlingTimeOnTheNextVisit)
{
    test::HdrlRunFile{}.Write(L"old.hdrl");
    Open();
    ChooseFile(L"old.hdrl");
    Click(IDC_HDRL_LOAD);
    EXPECT_EQ(Text(IDC_SETTLING_TIME), L"5");
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"0");
    Leave();
    Show(ViewId::HdrlTest);
    TickUntil([&] { return IsEnabled(IDC_PRINT); });
    Click(IDC_PRINT);
    // The date comes from the file's settings, so neither the day of the visit nor leaving the
    // page may replace it.
    EXPECT_EQ(Printed().at(0).fields.at(L"lblTestDateResult"), L"7/4/2009");
}

TEST_F(HdrlTestPage, AStoppedRunsFileShowsNoResultsOfTheRunBefore)
{
    Device().Valve().properties.hysteresis = 1;
    Open();
    Start();
    AwaitIdle();
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"1");
    // Nine steps are too few for averages or a line, so the file holds 2 * 9 - 1 = 17 position
    // points and no errors. The results must be emptied, or the 1 of the run before would seem to
    // belong to this file.
    test::HdrlRunFile{.steps = 9}.Write(L"stopped.hdrl");
    ChooseFile(L"stopped.hdrl");
    Click(IDC_HDRL_LOAD);
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"");
    EXPECT_EQ(Text(IDC_REPEAT_AVERAGE), L"");
    EXPECT_EQ(Text(IDC_LINEARITY_ERROR), L"");
    EXPECT_EQ(Points(IDC_HDRL_PLOT, hdrl::kPosition).size(), 17u);
    EXPECT_THAT(Points(IDC_HDRL_PLOT, hdrl::kLeastSquareLine), IsEmpty());
}

} // namespace

namespace {

// The page hands the originals to the DTM at the start, for the moment that the frame lets go of the device.
TEST_F(HdrlTestPage, ReleasingTheChannelInMidRunGivesThePositionerItsOriginalsBack)
{
    Open();
    Start();
    TickUntil([&] { return CommandsWritten().size() == 3; });
    // Nothing ticks between the disconnect and the check, so both originals must be written before
    // Disconnect returns, while the channel can still carry them.
    ASSERT_TRUE(Frame().Disconnect());
    ExpectOriginalsBack();
}

} // namespace
