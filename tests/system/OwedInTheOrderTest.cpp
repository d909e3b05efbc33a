// What the DTM owes the positioner stands in the queue's one order with everything else: an owed write that a page
// hands after a kept write of the same values, which waits for the device to tell who it is, goes after it; a write of
// the user's asked while an owed write waits in the queue goes after it; and the trending's put-back at a release waits
// for the device behind as many kept writes as callers may leave waiting.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWrite.h"
#include "tests/support/CWatchdog.h"
#include "tests/system/ConnectedDtm.h"

#include <optional>

namespace {

using namespace testing;
using testbed::Fault;
using testbed::FaultKind;

/// What an HDRL run owes the positioner that it left digital at its last step, and what the user asks meanwhile.
constexpr double kAnalog = 0;
constexpr double kDigital = 1;
constexpr double kOriginalCommand = 42.5;
constexpr double kUsersCommand = 55;
constexpr double kRunsCommand = 80;
constexpr ParameterId kRead = Param::CmdAdc12CntRange;
/// As many kept writes of callers as the DTM lets wait for the device.
constexpr int kMostParked = 20;

constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};

class OwedInTheOrder : public ConnectedDtm {
protected:
    void HandOriginals()
    {
        const std::wstring document =
            OwedWrite::Write({{.values = {{Param::ControlEnable, L"0"}, {Param::PARAMETER_CmdPctDigital, L"42.5"}},
                               .modeKey = ItemName::kSetHdrlOff,
                               .stillOnKey = L"HDRL_STILL_ON"}});
        VARIANT_BOOL handled = VARIANT_FALSE;
        ASSERT_EQ(frame.As<IDTMBaseServices>()->SetItem(com::Bstr(ItemName::kHandOwedWrites), com::Variant(document),
                                                        &handled),
                  S_OK);
    }

    /// As a run leaves the positioner, having recorded, as its start does, what the positioner had before.
    void AtTheRunsLastStep()
    {
        ASSERT_TRUE(frame.SetItem(ItemName::kSetHdrlOn, L"0"));
        ASSERT_TRUE(frame.SetItem(ItemName::kSetOriginalCommand, L"42.5"));
        device.Set(Param::ControlEnable, kDigital);
        device.Set(Param::PARAMETER_CmdPctDigital, kRunsCommand);
    }

    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }

    void ExpectOwedWriteLast()
    {
        EXPECT_THAT(WritesOf(Param::ControlEnable), ElementsAre(kDigital, kAnalog));
        EXPECT_THAT(WritesOf(Param::PARAMETER_CmdPctDigital), ElementsAre(kUsersCommand, kOriginalCommand));
        EXPECT_EQ(device.Get(Param::ControlEnable), kAnalog);
        EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
        EXPECT_THAT(Kept(), IsEmpty()) << "the DTM keeps nothing owed once the positioner holds the put-back";
    }
};

// The user's kept write meets a busy identity check and waits; the page then hands the HDRL put-back of the same
// values, as the device answers again or still tells nothing. The put-back goes after the kept write, as asked, once
// the device has told who it is on this connection: at once, or at the next request.
TEST_F(OwedInTheOrder, AnOwedWriteHandedAfterAWaitingKeptWriteOfItsValuesGoesAfterIt)
{
    test::CWatchdog guard(kHangGuard, "An owed write behind a kept write that waits for the device");
    const struct {
        const char* name;
        std::optional<Fault> atTheHand; ///< how command 0 goes from the hand on, until the device answers again
    } cases[] = {
        {"the device answers", std::nullopt},
        {"unanswered", Fault{.kind = FaultKind::CommunicationError, .command = 0, .count = Fault::kAlways}},
        {"silent", Fault{.kind = FaultKind::Silence, .command = 0, .count = Fault::kAlways}},
        {"busy", Fault{.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .command = 0,
                       .count = Fault::kAlways}},
        {"garbled",
         Fault{.kind = FaultKind::CommunicationStatus, .value = 0x88, .command = 0, .count = Fault::kAlways}},
    };
    // A silent device leaves each exchange to the channel's time-out, as a real channel ends it.
    channel->script.silenceTimeout = std::chrono::milliseconds(200);
    for (const auto& [name, atTheHand] : cases) {
        SCOPED_TRACE(name);
        guard.Progress();
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        AtTheRunsLastStep();
        ClearRecords();
        device.Inject({.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .command = 0,
                       .count = Fault::kAlways});
        ASSERT_TRUE(Request(RequestType::KeptWriteList, CParameterListBuilder()
                                                            .AddParameter(Param::ControlEnable, L"1")
                                                            .AddParameter(Param::PARAMETER_CmdPctDigital, L"55")
                                                            .GetXml()));
        // The DTM's own read of the tag, which the connection asked for, meets the busy device too.
        ASSERT_TRUE(testbed::PumpUntil([&] { return std::ranges::count(Commands(), 0U) >= 2; }));
        Settle();
        ASSERT_THAT(device.Writes(), IsEmpty()) << "the kept write waits for the device";

        device.ClearFaults();
        if (atTheHand)
            device.Inject(*atTheHand);
        HandOriginals();
        Settle();
        if (atTheHand) {
            EXPECT_THAT(device.Writes(), IsEmpty()) << "nothing overtakes the kept write";
            device.ClearFaults();
            ASSERT_TRUE(RequestRead({kRead}));
            Settle();
        }
        ExpectOwedWriteLast();
        if (HasFailure())
            break;
    }
}

// An owed write waits in the queue behind a read when the user writes one of its values, by each kind of write: the
// single write, which goes before the reads and lists that wait, goes after the owed write all the same, as every
// other kind does. The positioner takes the owed write and then the user's choice.
TEST_F(OwedInTheOrder, AWriteOfTheUsersAskedWhileAnOwedWriteWaitsGoesAfterIt)
{
    const struct {
        const char* name;
        RequestType type;
        std::function<std::wstring()> argument;
    } cases[] = {
        {"a single write", RequestType::WriteParameter,
         [this] {
             Put(Param::ControlEnable, L"1");
             return std::to_wstring(Param::ControlEnable);
         }},
        {"a list", RequestType::WriteList,
         [] { return CParameterListBuilder().AddParameter(Param::ControlEnable, L"1").GetXml(); }},
        {"a kept list", RequestType::KeptWriteList,
         [] { return CParameterListBuilder().AddParameter(Param::ControlEnable, L"1").GetXml(); }},
    };
    GoOnline();
    for (const auto& [name, type, argument] : cases) {
        SCOPED_TRACE(name);
        AtTheRunsLastStep();
        ClearRecords();
        HoldWorker();
        HandOriginals();
        ASSERT_TRUE(Request(type, argument()));
        ReleaseWorker();
        Settle();

        EXPECT_THAT(WritesOf(Param::ControlEnable), ElementsAre(kAnalog, kDigital));
        EXPECT_EQ(device.Get(Param::ControlEnable), kDigital);
        EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
        EXPECT_THAT(Kept(), IsEmpty());
        if (HasFailure())
            break;
    }
}

// Callers leave as many kept writes waiting for a device that answers its identity check busy as the DTM lets wait,
// and the frame takes the channel back after the trending was turned off: the trending's put-back, which the DTM owes
// the positioner itself, waits too, and goes on the next connection on which the device answers.
TEST_F(OwedInTheOrder, TheTrendingsPutBackWaitsBehindAsManyKeptWritesAsCallersMayLeave)
{
    const test::CWatchdog guard(kHangGuard, "The trending's put-back behind waiting kept writes");
    constexpr ParameterId kKept = Param::PGainMaxCls;
    constexpr double kFrozen = 1;
    constexpr double kTrending = 0;
    device.Set(Param::TrendConfig, kFrozen);
    ASSERT_NO_FATAL_FAILURE(TurnTheTrendingOffAtABusyDevice());
    for (int value = 1; value <= kMostParked; ++value) {
        ASSERT_TRUE(Request(RequestType::KeptWriteList,
                            CParameterListBuilder().AddParameter(kKept, std::to_wstring(value)).GetXml()))
            << value;
        Settle();
    }
    ASSERT_TRUE(frame.Disconnect());
    ASSERT_THAT(device.Writes(), IsEmpty()) << "nothing reached the positioner";

    device.ClearFaults();
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestRead({kRead}));
    Settle();
    EXPECT_EQ(std::ranges::count(device.Writes(), kKept, &testbed::VariableWrite::id), kMostParked);
    EXPECT_EQ(device.Get(kKept), kMostParked);
    EXPECT_THAT(WritesOf(Param::TrendConfig), ElementsAre(kTrending));
}

} // namespace
