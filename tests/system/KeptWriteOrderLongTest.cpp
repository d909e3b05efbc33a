// A kept write and a newer list of the same value, asked at once on a connection whose first identity check the device
// answers busy: whichever request meets that answer, the positioner takes the values in the order asked, round after
// round, and holds the newer one.
#include "common/CParameterListBuilder.h"
#include "tests/support/CWatchdog.h"
#include "tests/support/Sandbox.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;

constexpr ParameterId kGain = Param::PGainMaxCls;
constexpr double kKept = 50;
constexpr double kNewer = 60;
/// The older order showed in one to six of every twenty rounds.
constexpr int kShortRounds = 4;
constexpr int kLongRounds = 40;

constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};

class AKeptWriteAndANewerListLong : public ConnectedDtm {
protected:
    std::wstring List(double value) const
    {
        return CParameterListBuilder().AddParameter(kGain, std::to_wstring(static_cast<int>(value))).GetXml();
    }
};

TEST_F(AKeptWriteAndANewerListLong, TakeEffectInTheOrderAskedWhicheverMeetsTheBusyIdentityCheck)
{
    test::CWatchdog guard(kHangGuard, "A kept write and a newer list");
    const int rounds = test::Scaled(kShortRounds, kLongRounds);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        guard.Progress();
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        device.Set(kGain, kKept - 1);
        ClearRecords();
        device.Inject({.kind = testbed::FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = 0});

        ASSERT_TRUE(Request(RequestType::KeptWriteList, List(kKept)));
        ASSERT_TRUE(Request(RequestType::WriteList, List(kNewer)));
        Settle();

        std::vector<double> gains;
        for (const testbed::VariableWrite& write : device.Writes())
            if (write.id == kGain)
                gains.push_back(write.value);
        EXPECT_THAT(gains, ElementsAre(kKept, kNewer));
        EXPECT_EQ(device.Get(kGain), kNewer);
        EXPECT_EQ(ModelNumber(kGain), kNewer);
        if (HasFailure())
            break;
    }
}

} // namespace
