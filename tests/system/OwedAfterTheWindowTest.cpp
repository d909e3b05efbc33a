// A page that has taken the positioner out of its normal service is left, and the write that puts it back is lost with
// the connection; then the device's window is closed while that write is owed. The DTM keeps it: once the line is back
// and a window is open again the positioner gets it, with the channel kept all the while. A window opened later never
// takes for the positioner's own what the lost write left behind, and the user's own newer choice is never overwritten.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWrite.h"
#include "common/RequestType.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/support/pages/DataSet.h"
#include "tests/support/pages/HdrlRun.h"
#include "tests/support/pages/LostLeave.h"
#include "tests/support/pages/OperationFaults.h"
// The calibration pages name their progress bar so too; no test here looks at either.
#undef IDC_PROGRESS
#include "gui/pages/alarms/CEventHistoryIds.h"

namespace {

using namespace testing;
using testbed::Button;

constexpr double kAnalog = 0;
constexpr double kDigital = 1;
constexpr double kOriginalCommand = 37.25;
constexpr double kTimelineOn = 1;
constexpr double kTimelineWhileReading = 0;
constexpr int kNormalService = 0;
constexpr int kTicksToAsk = 40;
constexpr int kTicksToSettle = 20;
/// Where the user goes in the new window: a page that reads as it opens, and writes nothing.
constexpr ViewId kElsewhere = ViewId::PressureControl;

enum class PageKind { CommandInput, OutputCard, StrokeCalibration, Hdrl, EventHistory };

struct OwingPage {
    const char* name;
    ViewId view;
    PageKind kind;
    ParameterId changed; ///< the positioner's own variable that the page takes out of normal service
    const wchar_t* stillOnKey;
};

constexpr OwingPage kPages[] = {
    {"CommandInput", ViewId::AnalogInCalibration, PageKind::CommandInput, Param::CmdConfig, L"CMDCAL_STILL_ON"},
    {"OutputCard1", ViewId::AnalogOutCalibration, PageKind::OutputCard, Param::MfcOOS1, L"AOCARD1_STILL_OUT"},
    {"OutputCard2", ViewId::AnalogOut2Calibration, PageKind::OutputCard, Param::MfcOOS2, L"AOCARD2_STILL_OUT"},
    {"StrokeCalibration", ViewId::StrokeCalibration, PageKind::StrokeCalibration, Param::CalibrationState,
     L"STROKECAL_STILL_ON"},
    {"Hdrl", ViewId::HdrlTest, PageKind::Hdrl, Param::ControlEnable, L"HDRL_STILL_ON"},
    {"EventHistory", ViewId::EventHistory, PageKind::EventHistory, Param::EventTimelineConfig, L"EVENTLOG_STILL_OFF"},
};

void PrintTo(const OwingPage& page, std::ostream* out)
{
    *out << page.name;
}

class OwedAfterTheWindowBase : public test::CPageDriver {
protected:
    OwedAfterTheWindowBase()
    {
        // As a frame does for a positioner that has both cards.
        for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
            Frame().SetItem(card);
        // A run that ends by itself ends in an error here, so that only a stop brings the state back to idle.
        Device().Behaviour<testbed::CStrokeCalibration>().EndRunsWith(testbed::CStrokeCalibration::Outcome::Failure,
                                                                      0x01);
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
        Device().Set(Param::EventTimelineConfig, kTimelineOn);
        AwaitDtm();
    }

    /// The positioner's own variables, not what the DTM holds of them.
    bool IsInNormalService(const OwingPage& page)
    {
        switch (page.kind) {
        case PageKind::Hdrl: return HasItsOriginals();
        case PageKind::EventHistory: return Device().Get(page.changed) == kTimelineOn;
        default: return Device().GetInt(page.changed) == kNormalService;
        }
    }
    bool HasItsOriginals()
    {
        return Device().Get(Param::ControlEnable) == kAnalog &&
               Device().Get(Param::PARAMETER_CmdPctDigital) == kOriginalCommand;
    }

    void TakeOutOfNormalService(const OwingPage& page)
    {
        switch (page.kind) {
        case PageKind::CommandInput:
        case PageKind::OutputCard:
            Show(page.view);
            Type(IDC_INITIALS, L"NEW");
            Press(IDC_START);
            break;
        case PageKind::StrokeCalibration:
            Show(page.view);
            Answer(Button::Yes);
            Click(IDC_START);
            TickUntil([this] { return IsEnabled(IDC_ABORT); }, kTicksToAsk);
            break;
        case PageKind::Hdrl: return test::StartHdrlRun(*this);
        case PageKind::EventHistory: return StartReading();
        }
    }

    void StopHdrlRun()
    {
        Click(IDC_HDRL_STOP);
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    }

    /// Until the page has stopped the recording and reads, with nothing on its way.
    void StartReading()
    {
        test::ShowAgain(*this, ViewId::EventHistory);
        TickUntil([&] { return IsEnabled(IDC_CLEAR_HISTORY); });
        Click(IDC_EVENT_HISTORY);
        Click(IDC_RETRIEVE);
        TickUntil([&] { return Device().Get(Param::EventTimelineConfig) == kTimelineWhileReading; });
        AwaitDtm();
    }

    /// The page is left, and its write lost with the connection, which no connect makes again; then the window is
    /// closed, the line comes back, and a new window opens.
    void LoseTheLeaveAndReopen()
    {
        test::LoseTheLeave(*this, test::LostLeave::Cut, false);
        ReopenWindow([this] { Channel().script.failConnects = false; });
    }

    /// The other window starts what the page started: the mode request, then its write of the same parameter.
    void StartInTheOtherWindow(const OwingPage& page)
    {
        // The calibration page would take the owed write back as it opens, and offer only its Abort: what its start
        // sends comes here straight through the DTM's interfaces.
        const bool stroke = page.kind == PageKind::StrokeCalibration;
        Frame().SetItem(stroke ? ItemName::kSetCalibration : ItemName::kSetCmdCalibration, ItemName::kOn);
        ASSERT_TRUE(WriteFromElsewhere(stroke ? Param::CalibrationState : Param::CmdConfig, L"1"));
        AwaitDtm();
    }

    /// A write that reaches the DTM from elsewhere than this window: another window's page, or the frame itself.
    bool WriteFromElsewhere(ParameterId id, const std::wstring& value)
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(RequestType::WriteList),
                           CParameterListBuilder().AddParameter(id, value).GetXml());
    }

    void SetInTheDataSet(ParameterId id, const std::wstring& value) { test::SetInTheDataSet(*this, id, value); }

    /// The connection drops, and a request of the frame's makes it again: no page is shown or left for it.
    void ConnectAgainFromTheFrame()
    {
        Channel().DropConnection();
        ASSERT_TRUE(testbed::PumpUntil([&] { return Frame().Status(L"state") != L"Online"; }));
        // A restart of the user interface would take the window off its page.
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(RequestType::ReadList),
                                CParameterListBuilder().AddParameter(Param::tag).GetXml()));
        AwaitDtm();
        ASSERT_TRUE(Channel().IsConnected());
    }

    /// With no window open: the frame sets the channel again, and a request makes the connection, as a window does
    /// that reads the device tag.
    void ConnectWithNoWindow()
    {
        Channel().script.failConnects = false;
        ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
        Frame().SetItem(ItemName::kRestartGui);
        AwaitDtm();
    }

    /// Shows a page whose reads make the connection again, and lets what follows settle.
    void Elsewhere()
    {
        ShowWithoutTicks(kElsewhere);
        AwaitDtm();
        Tick(kTicksToSettle);
        AwaitDtm();
    }
};

class OwedAfterTheWindow : public TestWithParam<OwingPage>, public OwedAfterTheWindowBase {};

TEST_P(OwedAfterTheWindow, ThePositionerIsBackOnceTheLineIsBackAndTheUserIsToldOnce)
{
    const OwingPage& page = GetParam();
    TakeOutOfNormalService(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(IsInNormalService(page));

    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    ASSERT_EQ(test::TimesTold(*this, page.stillOnKey), 1);
    // The DTM tries it as the window closes, and cannot reach the positioner.
    ReopenWindow([&] {
        EXPECT_FALSE(IsInNormalService(page));
        Channel().script.failConnects = false;
    });
    Elsewhere();
    ASSERT_TRUE(Channel().IsConnected());
    EXPECT_TRUE(IsInNormalService(page));
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), 1);

    // Taken, the matter has ended: nothing goes out again with the next connection.
    Device().ClearRecords();
    test::ConnectAgain(*this);
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_TRUE(IsInNormalService(page));
}

INSTANTIATE_TEST_SUITE_P(Pages, OwedAfterTheWindow, ValuesIn(kPages),
                         [](const TestParamInfo<OwingPage>& info) { return std::string(info.param.name); });

// The window is closed with the line up, and the write that puts the positioner back is answered busy. The DTM
// writes it again after a wait, a few times in a row and a few times more at its own times; when the positioner refuses
// it every time, the user is told once, through the frame while no window is open, and never again by the window that
// opens next.
constexpr unsigned kWriteList = 201;
/// How often the DTM writes a refused owed write in all, before it leaves it for the next connection or a retry.
constexpr long kTriesOfARefusedWrite = 3 + 3;
/// Far more ticks than any retry needs: the line stays up all the while.
constexpr int kTicksWithTheLineUp = 60;

struct RefusedAtTheClose {
    const char* name;
    int refusals;
};

constexpr RefusedAtTheClose kRefusals[] = {{"BusyOnce", 1}, {"BusyEveryTime", testbed::Fault::kAlways}};

using RefusedCase = std::tuple<OwingPage, RefusedAtTheClose>;

class OwedRefusedAsTheWindowCloses : public TestWithParam<RefusedCase>, public OwedAfterTheWindowBase {
protected:
    long BusyWrites() { return Device().Answered(kWriteList, testbed::ResponseCode::kBusy); }
};

TEST_P(OwedRefusedAsTheWindowCloses, IsWrittenAgainOrTheUserIsToldOnce)
{
    const auto& [page, refused] = GetParam();
    TakeOutOfNormalService(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(IsInNormalService(page));

    Device().ClearRecords();
    Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                     .value = testbed::ResponseCode::kBusy,
                     .command = kWriteList,
                     .count = refused.refusals});
    const bool refusedEveryTime = refused.refusals == testbed::Fault::kAlways;
    ReopenWindow([&] {
        EXPECT_EQ(BusyWrites(), refusedEveryTime ? kTriesOfARefusedWrite : 1) << "a busy positioner is flooded";
        EXPECT_EQ(IsInNormalService(page), !refusedEveryTime) << "with no window open";
        Device().ClearFaults();
    });
    ASSERT_TRUE(Channel().IsConnected());
    Elsewhere();
    Tick(kTicksWithTheLineUp);
    AwaitDtm();
    ASSERT_TRUE(Channel().IsConnected());
    EXPECT_EQ(IsInNormalService(page), !refusedEveryTime);
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), refusedEveryTime ? 1 : 0);

    // Still owed, it goes out at the next connection, and nobody is told again.
    test::ConnectAgain(*this);
    EXPECT_TRUE(IsInNormalService(page));
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), refusedEveryTime ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, OwedRefusedAsTheWindowCloses,
                         Combine(Values(kPages[1], kPages[4], kPages[0], kPages[5]), ValuesIn(kRefusals)),
                         [](const TestParamInfo<RefusedCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class OwedHdrlAfterTheWindow : public Test, public OwedAfterTheWindowBase {};

// The new window's run takes the originals from before the first run, and gives them back, also at the release.
TEST_F(OwedHdrlAfterTheWindow, ARunInTheNewWindowEndsOnTheFirstOriginals)
{
    test::StartHdrlRun(*this);
    LoseTheLeaveAndReopen();
    test::StartHdrlRun(*this);
    StopHdrlRun();
    EXPECT_TRUE(HasItsOriginals());
    Leave();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_TRUE(HasItsOriginals());
}

// A write that waits on the user's write is still owed. Window A's run left the valve digital with its originals owed
// and told; in window B the user's command is on its way as B opens the HDRL page, and the positioner refuses it: the
// originals are owed again, and B gives them first and takes them for its own, so that its run ends on them.
TEST_F(OwedHdrlAfterTheWindow, ASecondVisitWhileTheUsersCommandIsOnItsWayKeepsTheOriginalsOwed)
{
    test::StartHdrlRun(*this);
    test::LeaveRefused(*this);
    Device().Inject(test::kBusyEveryWrite);
    ReopenWindow([this] { Device().ClearFaults(); });
    ASSERT_FALSE(HasItsOriginals());
    const double runsCommand = Device().Get(Param::PARAMETER_CmdPctDigital);

    Show(ViewId::Dashboard);
    Type(IDC_DIGITAL_COMMAND, L"55");
    // The positioner refuses the user's command, and its answer is still on its way as the page opens.
    Device().Inject(
        {.kind = testbed::FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    Channel().script.alterExchange = [this](testbed::Exchange& exchange) {
        if (exchange.command == kWriteList)
            Channel().HoldAnswers(true);
    };
    Click(IDC_APPLY);
    TickWithoutWaiting();
    ASSERT_TRUE(testbed::PumpUntil([this] { return Channel().HasWaitingAnswers(); }));
    Channel().script.alterExchange = {};
    ShowWithoutTicks(ViewId::HdrlTest);
    TickWithoutWaiting();
    Channel().HoldAnswers(false);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    AwaitDtm();
    EXPECT_NE(Device().Get(Param::PARAMETER_CmdPctDigital), 55);
    EXPECT_TRUE(HasItsOriginals()) << "the page gives what is owed first";

    Type(IDC_SETTLING_TIME, L"5");
    Device().ClearRecords();
    Answer(Button::Yes);
    Click(IDC_HDRL_START);
    TickUntil([&] { return test::HdrlCommandsWritten(*this) == 3; });
    StopHdrlRun();
    EXPECT_TRUE(HasItsOriginals()) << "not the first run's " << runsCommand;
}

// The newer choice wins: the user takes the valve in hand while the run's originals are still owed, and no later
// connection or release puts them back over that.
TEST_F(OwedHdrlAfterTheWindow, TheUsersCommandOnTheDashboardIsNeverOverwritten)
{
    constexpr double kUsersCommand = 30;
    test::StartHdrlRun(*this);
    test::LeaveRefused(*this);
    ASSERT_FALSE(HasItsOriginals());
    Show(ViewId::Dashboard);
    Type(IDC_DIGITAL_COMMAND, L"30");
    Press(IDC_APPLY);
    ASSERT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), kUsersCommand);

    test::ConnectAgain(*this);
    EXPECT_EQ(Device().Get(Param::ControlEnable), kDigital);
    EXPECT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), kUsersCommand);
    Leave();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_EQ(Device().Get(Param::ControlEnable), kDigital);
    EXPECT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), kUsersCommand);
}

// The data set that the frame writes to the device is a newer choice too: what the closed window still owed for the
// same parameters goes out no more once the download has given the command source another value.
TEST_F(OwedHdrlAfterTheWindow, ADownloadEndsWhatAClosedWindowOwedOfTheSameParameters)
{
    test::StartHdrlRun(*this);
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    Host().Close();
    AwaitDtm();
    SetInTheDataSet(Param::ControlEnable, L"1");
    Channel().script.failConnects = false;
    Device().ClearRecords();
    ASSERT_TRUE(Frame().Download());
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), Not(Contains(test::Wrote(Param::PARAMETER_CmdPctDigital, kOriginalCommand))));
}

class OwedEventRecordingAfterTheWindow : public Test, public OwedAfterTheWindowBase {};

// The page of the new window never keeps the 0 that the lost write left behind as the setting.
TEST_F(OwedEventRecordingAfterTheWindow, AWholeReadInTheNewWindowGivesTheSettingBack)
{
    StartReading();
    LoseTheLeaveAndReopen();
    StartReading();
    TickUntil([&] { return IsEnabled(IDC_RETRIEVE); });
    EXPECT_EQ(Device().Get(Param::EventTimelineConfig), kTimelineOn);
    Leave();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_EQ(Device().Get(Param::EventTimelineConfig), kTimelineOn);
}

// With no window open the DTM keeps what it owes through a release of the channel, which cannot deliver it either, and
// gives it at the next connection that anything makes.
TEST_F(OwedEventRecordingAfterTheWindow, TheDtmGivesItAtTheNextConnectionWithNoWindowOpen)
{
    StartReading();
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    Host().Close();
    AwaitDtm();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_EQ(Device().Get(Param::EventTimelineConfig), kTimelineWhileReading);

    Channel().script.failConnects = false;
    ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
    Frame().SetItem(ItemName::kRestartGui); // as a window does, which reads the device tag
    EXPECT_TRUE(testbed::PumpUntil([&] { return Device().Get(Param::EventTimelineConfig) == kTimelineOn; }));
}

// A second visit while the line is still down hands the same write again: the user has heard of it already.
TEST_F(OwedEventRecordingAfterTheWindow, ASecondVisitWhileDisconnectedTellsNothingNew)
{
    StartReading();
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    ASSERT_EQ(test::TimesTold(*this, L"EVENTLOG_STILL_OFF"), 1);
    ShowWithoutTicks(ViewId::EventHistory);
    AwaitDtm();
    Tick(kTicksToSettle);
    Elsewhere();
    EXPECT_EQ(test::TimesTold(*this, L"EVENTLOG_STILL_OFF"), 1);
    EXPECT_EQ(Device().Get(Param::EventTimelineConfig), kTimelineWhileReading);
}

// Window A leaves the page with its write refused and closes; window B, open all along, starts the same calibration.
// B's start is a newer choice than A's owed write: A's write is forgotten without ending B's mode, so that a release
// still puts the positioner back from B's run.
class OwedWhileAnotherWindowStarts : public TestWithParam<OwingPage>, public OwedAfterTheWindowBase {};

TEST_P(OwedWhileAnotherWindowStarts, TheOldWriteEndsNotTheNewRunWhichAReleaseEnds)
{
    const OwingPage& page = GetParam();
    OpenSecondWindow();
    TakeOutOfNormalService(page);
    test::LeaveRefused(*this);
    ASSERT_FALSE(IsInNormalService(page));
    // The write that goes out again as the window closes is refused too, each time that the DTM tries it.
    Device().Inject(test::kBusyEveryWrite);
    Host().Close();
    AwaitDtm();
    Device().ClearFaults();
    ASSERT_FALSE(IsInNormalService(page));
    // Refused twice, and the other window open all along: the user has heard of it once.
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), 1);

    SwitchWindow();
    StartInTheOtherWindow(page);
    ASSERT_FALSE(IsInNormalService(page));
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_TRUE(IsInNormalService(page)) << "the release did not end the new run";
}

INSTANTIATE_TEST_SUITE_P(Pages, OwedWhileAnotherWindowStarts, Values(kPages[0], kPages[3]),
                         [](const TestParamInfo<OwingPage>& info) { return std::string(info.param.name); });

// The write that leaves the page is lost, the window closes, and the frame releases the channel while the positioner
// cannot be reached: the DTM keeps what it could not deliver, with its mode, and gives it at the next connection.
class OwedThroughAFailedRelease : public TestWithParam<OwingPage>, public OwedAfterTheWindowBase {};

TEST_P(OwedThroughAFailedRelease, TheSameDtmGivesItAtTheNextConnection)
{
    const OwingPage& page = GetParam();
    TakeOutOfNormalService(page);
    ASSERT_FALSE(HasFatalFailure());
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    Host().Close();
    AwaitDtm();
    ASSERT_TRUE(Frame().Disconnect());
    ASSERT_FALSE(IsInNormalService(page));

    ConnectWithNoWindow();
    EXPECT_TRUE(testbed::PumpUntil([&] { return IsInNormalService(page); }));
    // Taken, it is no longer owed: a release afterwards writes nothing of it.
    AwaitDtm();
    Device().ClearRecords();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

// The event recording, which has no mode, is TheDtmGivesItAtTheNextConnectionWithNoWindowOpen.
INSTANTIATE_TEST_SUITE_P(Pages, OwedThroughAFailedRelease, ValuesIn(std::begin(kPages), std::end(kPages) - 1),
                         [](const TestParamInfo<OwingPage>& info) { return std::string(info.param.name); });

struct ElsewhereChoice {
    const char* name;
    PageKind kind;
    ParameterId parameter;
    const wchar_t* value;
    double expected;
};

void PrintTo(const ElsewhereChoice& choice, std::ostream* out)
{
    *out << choice.name;
}

constexpr ElsewhereChoice kElsewhereChoices[] = {
    {"EventRecordingOff", PageKind::EventHistory, Param::EventTimelineConfig, L"0", kTimelineWhileReading},
    {"DigitalCommand", PageKind::Hdrl, Param::PARAMETER_CmdPctDigital, L"55", 55},
};

// The page's write is refused; the user's newer choice reaches the DTM from elsewhere and the positioner takes it.
// Neither the window's closing nor a new connection puts the old value back over it.
class OwedAndChosenElsewhere : public TestWithParam<ElsewhereChoice>, public OwedAfterTheWindowBase {};

TEST_P(OwedAndChosenElsewhere, TheUsersChoiceStays)
{
    const ElsewhereChoice& choice = GetParam();
    const OwingPage& page = *std::ranges::find(kPages, choice.kind, &OwingPage::kind);
    TakeOutOfNormalService(page);
    test::LeaveRefused(*this);
    ASSERT_TRUE(WriteFromElsewhere(choice.parameter, choice.value));
    AwaitDtm();
    ASSERT_EQ(Device().Get(choice.parameter), choice.expected);

    Host().Close();
    AwaitDtm();
    ConnectAgainFromTheFrame();
    EXPECT_EQ(Device().Get(choice.parameter), choice.expected);
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_EQ(Device().Get(choice.parameter), choice.expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, OwedAndChosenElsewhere, ValuesIn(kElsewhereChoices),
                         [](const TestParamInfo<ElsewhereChoice>& info) { return std::string(info.param.name); });

class OwedHdrlAndADownload : public TestWithParam<bool>, public OwedAfterTheWindowBase {};

// The frame downloads a data set with a digital command source while the run's originals are owed: the download is
// the newer choice, also at the next connection, with the window open or closed in between.
TEST_P(OwedHdrlAndADownload, TheDownloadedCommandSourceStays)
{
    const bool reopened = GetParam();
    test::StartHdrlRun(*this);
    test::LeaveRefused(*this);
    SetInTheDataSet(Param::ControlEnable, L"1");
    ASSERT_TRUE(Frame().Download());
    AwaitDtm();
    ASSERT_EQ(Device().Get(Param::ControlEnable), kDigital);

    if (reopened)
        ReopenWindow();
    test::ConnectAgain(*this);
    EXPECT_EQ(Device().Get(Param::ControlEnable), kDigital);
    Leave();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_EQ(Device().Get(Param::ControlEnable), kDigital);
}

INSTANTIATE_TEST_SUITE_P(Window, OwedHdrlAndADownload, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Reopened" : "OpenAllAlong"; });

// A download that fails never reached the positioner: it is no newer choice, and the run's originals stay owed, with
// the HDRL mode on, so that the connection that comes back gives them, and a release would.
TEST_F(OwedHdrlAfterTheWindow, ADownloadThatFailsLeavesTheOriginalsOwed)
{
    test::StartHdrlRun(*this);
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    Host().Close();
    AwaitDtm();
    SetInTheDataSet(Param::ControlEnable, L"1");
    EXPECT_FALSE(Frame().Download());
    AwaitDtm();
    ASSERT_FALSE(HasItsOriginals());

    Channel().script.failConnects = false;
    Frame().SetItem(ItemName::kRestartGui); // as a window does, which reads the device tag
    EXPECT_TRUE(testbed::PumpUntil([&] { return HasItsOriginals(); }));
}

// The frame takes the channel back while the page that took the positioner out of its normal service is shown. The
// release puts the positioner back itself; the page, left as the window goes offline, hands its end as well. What the
// positioner took is owed no more: nobody is told that it may still be out of service, and the next connection sends
// nothing of it. What it did not take stays owed, is told once, and goes out at the next connection. The page may be
// shown in a window opened after the connection, beside the first one, which tells as readily.
enum class ReleasesPutBack { Taken, Refused, Cut };

struct ReleasesPutBackCase {
    const char* name;
    ReleasesPutBack outcome;
    bool inASecondWindow = false;
};

constexpr ReleasesPutBackCase kReleasesPutBacks[] = {
    {"Taken", ReleasesPutBack::Taken},
    {"Refused", ReleasesPutBack::Refused},
    {"Cut", ReleasesPutBack::Cut},
    {"TakenInASecondWindow", ReleasesPutBack::Taken, true},
    {"RefusedInASecondWindow", ReleasesPutBack::Refused, true},
};

using ReleasedCase = std::tuple<OwingPage, ReleasesPutBackCase>;

class ReleasedUnderTheOwingPage : public TestWithParam<ReleasedCase>, public OwedAfterTheWindowBase {
protected:
    /// What the DTM keeps, as a window that opens learns it.
    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(Frame().As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }

    /// How many of the positioner's recorded write lists name the variable, carried out or not.
    long ListsNaming(ParameterId variable)
    {
        return std::ranges::count_if(Device().Exchanges(), [&](const testbed::Exchange& exchange) {
            return exchange.command == kWriteList && std::ranges::count(Device().Listed(exchange), variable) > 0;
        });
    }
};

TEST_P(ReleasedUnderTheOwingPage, OwesOnlyWhatThePositionerDidNotTake)
{
    const auto& [page, putBack] = GetParam();
    if (putBack.inASecondWindow) {
        OpenSecondWindow();
        SwitchWindow();
    }
    TakeOutOfNormalService(page);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(IsInNormalService(page));

    Device().ClearRecords();
    switch (putBack.outcome) {
    case ReleasesPutBack::Taken: break;
    case ReleasesPutBack::Refused: Device().Inject(test::kBusyEveryWrite); break;
    case ReleasesPutBack::Cut:
        Channel().script.failConnects = true;
        Device().Inject({.kind = testbed::FaultKind::Abort, .command = kWriteList});
        break;
    }
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    Device().ClearFaults();
    Channel().script.failConnects = false;

    const bool taken = putBack.outcome == ReleasesPutBack::Taken;
    EXPECT_EQ(ListsNaming(page.changed), 1) << "the release puts the positioner back once";
    EXPECT_EQ(IsInNormalService(page), taken);
    EXPECT_EQ(Kept().empty(), taken);
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), taken ? 0 : 1);

    // The next connection gives what is still owed, and nothing that the positioner has taken.
    Device().ClearRecords();
    ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
    Await([&] { return Channel().IsConnected(); }, "The window did not connect again");
    AwaitDtm();
    EXPECT_EQ(ListsNaming(page.changed), taken ? 0 : 1);
    EXPECT_TRUE(IsInNormalService(page));
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_EQ(test::TimesTold(*this, page.stillOnKey), taken ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReleasedUnderTheOwingPage,
                         Combine(Values(kPages[0], kPages[1], kPages[3], kPages[4]), ValuesIn(kReleasesPutBacks)),
                         [](const TestParamInfo<ReleasedCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
