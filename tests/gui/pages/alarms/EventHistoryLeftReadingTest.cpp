// The event history left while it reads, and the write that lets the positioner record events again lost with the
// connection: the positioner gets its setting back once the DTM is connected again, and where the user could not know
// that, the user has been told, once, that it may record no events until then.
#include "gui/pages/alarms/CEventHistoryIds.h"
#include "tests/gui/pages/alarms/AlarmPagesDriver.h"
#include "tests/support/pages/LostLeave.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;

constexpr ParameterId kTimeline = Param::EventTimelineConfig;
constexpr double kTimelineOn = 1;
constexpr double kTimelineWhileReading = 0;
constexpr wchar_t kStillOff[] = L"EVENTLOG_STILL_OFF";
constexpr int kTicksToSettle = 20;

class EventHistoryLeftReadingBase : public test::CAlarmPagesDriver {
protected:
    /// Until the page has stopped the recording and reads, with nothing on its way.
    void StartReading()
    {
        test::ShowAgain(*this, ViewId::EventHistory);
        TickUntil([&] { return IsEnabled(IDC_CLEAR_HISTORY); });
        Click(IDC_EVENT_HISTORY);
        Click(IDC_RETRIEVE);
        TickUntil([&] { return Device().Get(kTimeline) == kTimelineWhileReading; });
        AwaitDtm();
    }
};

class EventHistoryLeftReading : public TestWithParam<test::LostLeaveCase>, public EventHistoryLeftReadingBase {};

TEST_P(EventHistoryLeftReading, RecordsEventsAgainOnceConnectedAgainOrTheUserIsTold)
{
    const auto& [sequence, connects] = GetParam();
    StartReading();
    test::LoseTheLeave(*this, sequence, connects);
    EXPECT_EQ(Device().Get(kTimeline), connects ? kTimelineOn : kTimelineWhileReading);
    EXPECT_EQ(test::TimesTold(*this, kStillOff), test::IsToldOf(sequence, connects) ? 1 : 0);
    const long told = test::TimesTold(*this, kStillOff);

    if (connects) {
        // Taken, the matter has ended: nothing goes out again with the next connection.
        Device().ClearRecords();
        test::ConnectAgain(*this);
        EXPECT_THAT(Device().Writes(), IsEmpty());
    }

    // The next visit, once connected, gives the positioner the setting from before, and not the page's own 0.
    Channel().script.failConnects = false;
    StartReading();
    TickUntil([&] { return IsEnabled(IDC_RETRIEVE); });
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
    EXPECT_EQ(test::TimesTold(*this, kStillOff), told);
}

INSTANTIATE_TEST_SUITE_P(Sequences, EventHistoryLeftReading, test::EveryLostLeave(), test::NameOfLostLeave);

class EventHistoryLeftRefused : public Test, public EventHistoryLeftReadingBase {};

// With the connection up nothing sends the refused write again: the page that comes back puts the setting from before
// back, and never takes the page's own 0 for it.
TEST_F(EventHistoryLeftRefused, TheNextVisitPutsTheSettingBackFirst)
{
    StartReading();
    test::LeaveRefused(*this);
    ASSERT_EQ(Device().Get(kTimeline), kTimelineWhileReading);
    test::ShowAgain(*this, ViewId::EventHistory);
    TickUntil([&] { return IsEnabled(IDC_CLEAR_HISTORY); });
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);

    StartReading();
    TickUntil([&] { return IsEnabled(IDC_RETRIEVE); });
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
}

class EventHistoryLeftReleased : public Test, public EventHistoryLeftReadingBase {};

// The DTM keeps no mode of the event recording, so a release of the channel does not put it back: once the channel has
// gone the user hears that it may stay off, and the next connection gives the positioner its setting back.
TEST_F(EventHistoryLeftReleased, IsToldOnceTheChannelHasGoneAndPutBackAtTheNextConnection)
{
    StartReading();
    Device().Inject({.kind = testbed::FaultKind::Silence, .count = testbed::Fault::kAlways});
    ShowWithoutTicks(ViewId::PressureControl);
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    Device().ClearFaults();
    EXPECT_EQ(Device().Get(kTimeline), kTimelineWhileReading);
    EXPECT_EQ(test::TimesTold(*this, kStillOff), 1);

    Connect();
    ShowWithoutTicks(ViewId::PressureControl);
    AwaitDtm();
    Tick(kTicksToSettle);
    AwaitDtm();
    EXPECT_EQ(Device().Get(kTimeline), kTimelineOn);
    EXPECT_EQ(test::TimesTold(*this, kStillOff), 1);
}

} // namespace
