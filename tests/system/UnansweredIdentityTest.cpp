// A device that did not answer the identity check, or answered it without its identity, is not taken for another kind
// of device: the check is no verdict, the next request asks again, a write that the frame keeps for the positioner
// reaches it, and the user reads that communication failed, not that the device is another one.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "testbed/frame/CEventWatch.h"
#include "tests/support/CWatchdog.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <optional>

namespace {

using namespace testing;
using testbed::EventKind;
using testbed::Fault;
using testbed::FaultKind;
using testbed::UserMessage;

constexpr ParameterId kRead = Param::CmdAdc12CntRange;
constexpr ParameterId kKept = Param::PGainMaxCls;
constexpr double kKeptValue = 222;

/// Far beyond the release's limit for an answer, also on 32 bits in the emulator; a hang fails here with its name.
constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};

class AnUnansweredIdentityCheck : public ConnectedDtm {
protected:
    std::wstring Text(const wchar_t* key) const { return frame.AskText(&IDTMBaseServices::GetText, std::wstring(key)); }

    bool RequestKeptWrite()
    {
        return Request(RequestType::KeptWriteList,
                       CParameterListBuilder().AddParameter(kKept, std::to_wstring(kKeptValue)).GetXml());
    }

    /// The one message that the user has been shown: communication failed while the device was being identified.
    void ExpectToldOnlyThatTheDeviceDidNotAnswer() const
    {
        EXPECT_THAT(frame.Dialogs(),
                    ElementsAre(AllOf(Field(&UserMessage::type, L"messageStop"),
                                      Field(&UserMessage::title, Text(L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_TITLE")),
                                      Field(&UserMessage::text, Text(L"DTMCOMMERR")))));
    }

    /// After a new connection the DTM reads what the positioner holds, and finds nothing to say about the device.
    void ExpectThePositionerToHoldTheKeptWriteAfterReconnecting()
    {
        EXPECT_EQ(device.Get(kKept), kKeptValue);
        ASSERT_TRUE(frame.Connect(channel));
        frame.ClearEvents();
        ASSERT_TRUE(RequestRead({kKept}));
        Settle();
        EXPECT_EQ(ModelNumber(kKept), kKeptValue);
        EXPECT_THAT(frame.Dialogs(), IsEmpty());
    }
};

// The channel carries the check's request but brings no usable answer: an error of its own, the device's report that
// the request reached it garbled, or an answer without the identity bytes, which a busy device, a delayed response and
// a line that cuts the answer short or garbles its text all give.
TEST_F(AnUnansweredIdentityCheck, IsAskedAgainAndTheKeptWriteThatFollowsReachesThePositioner)
{
    constexpr std::uint8_t kDelayedResponse = 33;
    const auto once = [&](const Fault& fault) { return [this, fault] { device.Inject(fault); }; };
    const struct {
        const char* name;
        std::function<void()> fault;
    } cases[] = {
        {"the channel's error", once({.kind = FaultKind::CommunicationError, .command = 0})},
        {"a garbled request", once({.kind = FaultKind::CommunicationStatus, .value = 0x88, .command = 0})},
        {"a busy device", once({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = 0})},
        {"a delayed response", once({.kind = FaultKind::ResponseCode, .value = kDelayedResponse, .command = 0})},
        {"an answer cut short before the device type",
         once({.kind = FaultKind::ShortAnswer, .value = 2, .command = 0})},
        {"an answer whose bytes cannot be read",
         [this] {
             channel->script.alterDocument = [this](std::wstring& answer) {
                 if (answer.find(L"commandNumber='0'") == std::wstring::npos)
                     return;
                 const std::size_t bytes = answer.find(L"byteArray='") + std::size(L"byteArray='") - 1;
                 answer.insert(bytes, L"Z");
                 channel->script.alterDocument = {};
             };
         }},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        device.Set(kKept, kKeptValue - 1);
        fault();

        ASSERT_TRUE(RequestRead({kRead}));
        Settle();
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), Not(IsEmpty())) << "the read had no device to ask";
        ASSERT_TRUE(RequestKeptWrite());
        Settle();

        // The DTM's own read of the tag, queued as it came online, asks again, and the kept write goes on its answer.
        EXPECT_EQ(std::ranges::count(Commands(), 0U), 2) << "the device is asked who it is once more";
        ExpectToldOnlyThatTheDeviceDidNotAnswer();
        ASSERT_TRUE(frame.Disconnect());
        ExpectThePositionerToHoldTheKeptWriteAfterReconnecting();
    }
}

// The frame takes the channel back as it hears that the DTM is online, while the device has not answered the check's
// first request: the release gives that answer up, and the kept write, which the release still sends, asks again.
TEST_F(AnUnansweredIdentityCheck, AsTheFrameTakesTheChannelBackLetsTheReleaseSendTheKeptWrite)
{
    const test::CWatchdog guard(kHangGuard, "Taking the channel back while the identity check waits");
    device.Set(kKept, kKeptValue - 1);
    device.Inject({.kind = FaultKind::Silence, .command = 0});
    std::optional<bool> releaseAccepted;
    ReleaseAsTheFrameHearsOnline(releaseAccepted);
    const testbed::CEventWatch watch(*frame.Site());
    ASSERT_TRUE(RequestRead({kRead}));
    ASSERT_TRUE(RequestKeptWrite());
    ASSERT_TRUE(
        testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }, kHangGuard));
    frame.Script().onEvent = {};
    EXPECT_EQ(releaseAccepted, true);

    ExpectToldOnlyThatTheDeviceDidNotAnswer();
    ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
    ExpectThePositionerToHoldTheKeptWriteAfterReconnecting();
}

// The device answers its identity check busy at every try while a kept write waits to be written, and what the DTM
// keeps of its own, the trending's put-back at the release: neither is taken for written or given up. Each goes once
// the device answers again, on the next connection.
TEST_F(AnUnansweredIdentityCheck, LeavesWhatIsKeptForTheConnectionOnWhichTheDeviceAnswers)
{
    const test::CWatchdog guard(kHangGuard, "A kept write while the identity check is answered busy");
    constexpr double kFrozen = 1;
    constexpr double kTrending = 0;
    const auto busy = [this] {
        device.Inject({.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .command = 0,
                       .count = Fault::kAlways});
    };
    const struct {
        const char* name;
        std::function<void()> stage;
        ParameterId parameter;
        double before;
        double after;
        bool releases = false; ///< the staging has the DTM prepared to give the channel up
    } cases[] = {
        {"a kept write asked on the connection",
         [&] {
             ASSERT_TRUE(RequestRead({kRead}));
             ASSERT_TRUE(RequestKeptWrite());
             Settle();
         },
         kKept, kKeptValue - 1, kKeptValue},
        {"a kept write that waits as the frame takes the channel back",
         [&] {
             channel->HoldAnswers(true);
             ASSERT_TRUE(RequestRead({kRead}));
             ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
             ASSERT_TRUE(RequestKeptWrite());
             ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
             channel->HoldAnswers(false);
             ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
         },
         kKept, kKeptValue - 1, kKeptValue, true},
        {"the trending that the release puts back",
         [&] {
             ASSERT_TRUE(frame.SetItem(ItemName::kSetTrending, ItemName::kOff));
             ASSERT_TRUE(RequestRead({kRead}));
             Settle();
         },
         Param::TrendConfig, kFrozen, kTrending},
    };
    for (const auto& [name, stage, parameter, before, after, releases] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        device.Set(parameter, before);
        busy();

        stage();
        ASSERT_TRUE(releases ? frame.Ask(&IDtm::ReleaseCommunication) : frame.Disconnect());
        EXPECT_EQ(device.Get(parameter), before) << "nothing reached the positioner";

        device.ClearFaults();
        ClearRecords();
        ASSERT_TRUE(frame.Connect(channel));
        ASSERT_TRUE(RequestRead({kRead}));
        Settle();
        EXPECT_EQ(device.Get(parameter), after);
        EXPECT_EQ(std::ranges::count(device.Writes(), parameter, &testbed::VariableWrite::id), 1) << "it goes once";
        ASSERT_TRUE(RequestRead({parameter}));
        Settle();
        EXPECT_EQ(ModelNumber(parameter), after);
    }
}

// The trending that a release puts back meets a device that answers its identity check busy, and waits; on the next
// connection, on which the device answers, the user freezes the trend by hand before anything else: the put-back goes
// first, as it was asked first, and the positioner holds the user's choice.
TEST_F(AnUnansweredIdentityCheck, LetsTheTrendingsPutBackGoBeforeWhatTheUserAsksOnTheNextConnection)
{
    constexpr double kFrozen = 1;
    constexpr double kTrending = 0;
    device.Set(Param::TrendConfig, kFrozen);
    ASSERT_NO_FATAL_FAILURE(TurnTheTrendingOffAtABusyDevice());
    ASSERT_TRUE(frame.Disconnect());
    ASSERT_EQ(device.Get(Param::TrendConfig), kFrozen) << "nothing reached the positioner";

    device.ClearFaults();
    ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestWrite({{Param::TrendConfig, L"1"}}));
    Settle();
    EXPECT_THAT(WritesOf(Param::TrendConfig), ElementsAre(kTrending, kFrozen));
    EXPECT_EQ(device.Get(Param::TrendConfig), kFrozen);
    EXPECT_EQ(ModelNumber(Param::TrendConfig), kFrozen);
}

} // namespace
