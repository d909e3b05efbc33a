// A page that has taken the positioner out of its normal service is left, and the write that puts it back is lost with
// the connection; then the device's window is closed while that write is owed. The DTM keeps it: once the line is back
// and a window is open again the positioner gets it, with the channel kept all the while. A window opened later never
// takes for the positioner's own what the lost write left behind, and the user's own newer choice is never overwritten.
#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CStrokeCalibration.h"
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
// same parameters goes out no more once the download has been asked for.
TEST_F(OwedHdrlAfterTheWindow, ADownloadEndsWhatAClosedWindowOwedOfTheSameParameters)
{
    test::StartHdrlRun(*this);
    test::LoseTheLeave(*this, test::LostLeave::Cut, false);
    Host().Close();
    AwaitDtm();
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

} // namespace
