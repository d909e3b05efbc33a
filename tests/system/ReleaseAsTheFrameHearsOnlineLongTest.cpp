// The frame takes the channel back inside its news that the DTM is online, with a window's write and a kept write
// waiting, over and over. The news comes on the communication client's thread, whose answer to the connect the worker
// waits for: the frame's call may wait for nothing of that, and the release ends once its own exchanges are done.
#include "common/CParameterListBuilder.h"
#include "testbed/frame/CEventWatch.h"
#include "tests/support/CWatchdog.h"
#include "tests/support/Sandbox.h"
#include "tests/system/ConnectedDtm.h"

#include <optional>

namespace {

using namespace testing;
using testbed::EventKind;

constexpr ParameterId kRead = Param::CmdAdc12CntRange;
constexpr ParameterId kWindowsWrite = Param::PGainMaxOpn;
constexpr ParameterId kKept = Param::PGainMaxCls;
/// A hang showed in a few of every forty rounds on 64 bits, and in one of three on 32.
constexpr int kShortRounds = 6;
constexpr int kLongRounds = 120;

/// Far beyond one round, also on 32 bits in the emulator; a round that hangs inside COM fails here with its number.
constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};

class ReleaseAsTheFrameHearsOnlineLong : public ConnectedDtm {};

TEST_F(ReleaseAsTheFrameHearsOnlineLong, EndsWithTheExchangesThatItOwesAndKeepsTheFrameWaitingForNone)
{
    test::CWatchdog guard(kHangGuard, "Taking the channel back as the DTM comes online");
    const int rounds = test::Scaled(kShortRounds, kLongRounds);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        guard.Progress();
        ClearRecords();
        const double windowsValue = device.Get(kWindowsWrite) + 1;
        const double keptValue = 200 + round % 50;

        std::optional<bool> releaseAccepted;
        std::optional<std::size_t> exchangesAtItsEnd;
        ReleaseAsTheFrameHearsOnline(releaseAccepted, [&] { exchangesAtItsEnd = device.Exchanges().size(); });
        const testbed::CEventWatch watch(*frame.Site());
        ASSERT_TRUE(RequestRead({kRead}));
        ASSERT_TRUE(RequestWrite({{kWindowsWrite, std::to_wstring(windowsValue)}}));
        ASSERT_TRUE(Request(RequestType::KeptWriteList,
                            CParameterListBuilder().AddParameter(kKept, std::to_wstring(keptValue)).GetXml()));
        ASSERT_TRUE(
            testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }, kHangGuard));
        frame.Script().onEvent = {};

        EXPECT_EQ(releaseAccepted, true);
        // The frame's call came back before the connection's first exchange, so it waited for none of them.
        EXPECT_EQ(exchangesAtItsEnd, 0U);
        // The read under way had its answer, nothing was given up for lack of one, and the kept write went.
        EXPECT_THAT(Changed(), Contains(kRead));
        EXPECT_THAT(Commands(), Contains(0U));
        EXPECT_EQ(device.Get(kKept), keptValue);
        // The release dropped the window's write: the positioner's value stands, and the model shows none of it.
        EXPECT_NE(device.Get(kWindowsWrite), windowsValue);
        EXPECT_NE(ModelNumber(kWindowsWrite), windowsValue);
        EXPECT_THAT(frame.Dialogs(), IsEmpty());

        ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
        ASSERT_TRUE(frame.Connect(channel));
        if (HasFailure())
            break;
    }
}

} // namespace
