// What the DTM owes the positioner it tries itself: a write that a page handed and that rests after its connections
// broke, one that found no connection, and a kept write that waits for the device to tell who it is. Each goes on any
// connection on which the positioner answers, whoever made it, at a release where the device answers, on the frame's
// next channel, and, where nothing else reaches the device, at times of the DTM's own, a few at most, after which it
// rests and the user hears of it once.
#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWriteKind.h"
#include "common/RequestType.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/COwedWritesDriver.h"
#include "tests/support/pages/LostLeave.h"

#include <algorithm>

namespace {

using namespace testing;
using testbed::Fault;
using testbed::FaultKind;
using Kind = OwedWriteKind::Id;

constexpr unsigned kIdentity = 0;
constexpr unsigned kWriteList = 201;
/// How often the DTM tries an owed write in a row, and then at times of its own, where no positioner was reached.
constexpr std::size_t kTries = 3;
constexpr std::size_t kOwnTries = 3;
/// How many connections made after the rest, on which the positioner answers, send a resting write once more.
constexpr std::size_t kWakes = 3;
/// What the frame reads: nothing that the owed or kept writes touch.
constexpr ParameterId kRead = Param::SignatureConfig;
/// What a kept write of the frame's sets.
constexpr ParameterId kKept = Param::PGainMaxCls;
constexpr double kKeptValue = 222;

class CClockDriver : public test::COwedWritesDriver {
protected:
    bool Request(RequestType type, const std::wstring& list)
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(type), list);
    }
    bool ReadFromTheFrame()
    {
        return Request(RequestType::ReadList, CParameterListBuilder().AddParameter(kRead).GetXml());
    }
    bool KeptWriteFromTheFrame()
    {
        return Request(RequestType::KeptWriteList,
                       CParameterListBuilder().AddParameter(kKept, std::to_wstring(kKeptValue)).GetXml());
    }

    /// On a new channel, whose device has not told who it is yet, the identity check is answered busy, for as long as
    /// the test says, and the frame asks for a kept write, which waits for the device.
    void ParkAKeptWrite()
    {
        ASSERT_TRUE(Frame().Disconnect());
        Device().Inject({.kind = FaultKind::ResponseCode,
                         .value = testbed::ResponseCode::kBusy,
                         .command = kIdentity,
                         .count = Fault::kAlways});
        ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
        ASSERT_TRUE(KeptWriteFromTheFrame());
        Await([&] { return Device().Answered(kIdentity, testbed::ResponseCode::kBusy) > 0; },
              "The DTM did not ask the device who it is");
    }

    bool IsInService(const OwedWrite& write)
    {
        return std::ranges::all_of(write.values, [&](const OwedWrite::Value& value) {
            return Device().Get(value.id) == CConversions::to_double(value.value);
        });
    }
};

/// What the DTM owes, and how the line failed it.
enum class Owed {
    Resting,   ///< an owed write whose connections broke under it, each time: it rests
    Unreached, ///< an owed write that found no connection: the channel refuses them
    Parked,    ///< a kept write of the frame's that waits, as the device answered its identity check busy
    PutBack,   ///< what a release put back of a mode that was on, which it could not deliver
};

/// How the line comes back, and what then reaches the device.
enum class Back {
    WindowsPoll,   ///< the dashboard polls
    FramesRead,    ///< the frame reads something else
    Nothing,       ///< nobody asks anything: the DTM's own time
    Release,       ///< the frame takes the channel back
    OfflineOnline, ///< the frame takes the channel back while the line still fails, and sets it again once it holds
};

constexpr std::pair<const char*, Owed> kOwed[] = {{"RestingWrite", Owed::Resting},
                                                  {"UnreachedWrite", Owed::Unreached},
                                                  {"ParkedKeptWrite", Owed::Parked},
                                                  {"ReleasesPutBack", Owed::PutBack}};
constexpr std::pair<const char*, Back> kBack[] = {{"WindowsPoll", Back::WindowsPoll},
                                                  {"FramesRead", Back::FramesRead},
                                                  {"Nothing", Back::Nothing},
                                                  {"Release", Back::Release},
                                                  {"OfflineOnline", Back::OfflineOnline}};

using Case = std::tuple<std::pair<const char*, Owed>, std::pair<const char*, Back>>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).first) + "_" + std::get<1>(info.param).first;
}

class WhatTheDtmOwes : public TestWithParam<Case>, public CClockDriver {
protected:
    const OwedWrite m_write = OwedWriteKind::Of(Kind::OutputCard1).Owe();
    /// What the release puts back of a stroke calibration that is on.
    const OwedWrite m_putBack = OwedWriteKind::Of(Kind::StrokeCalibration).Owe();
    const OwedWrite& WriteOf(Owed owed) const { return owed == Owed::PutBack ? m_putBack : m_write; }

    /// The line fails the work; returns once the DTM's tries in a row have met it, and its own are yet to come.
    void Stage(Owed owed)
    {
        switch (owed) {
        case Owed::Resting:
            TakeOutOfService(m_write);
            Device().Inject({.kind = FaultKind::Abort, .count = Fault::kAlways});
            ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({m_write})));
            Await([&] { return WritesOf(m_write.values.front().id) >= kTries; }, "The DTM did not try the owed write");
            break;
        case Owed::PutBack: {
            // The release tries it once, and the frame's next channel sends it again, with the line still failing.
            const ParameterId state = m_putBack.values.front().id;
            TakeOutOfService(m_putBack);
            ASSERT_TRUE(Frame().SetItem(ItemName::kSetCalibration, ItemName::kOn));
            Device().Inject({.kind = FaultKind::Abort, .count = Fault::kAlways});
            ASSERT_TRUE(Frame().Disconnect());
            ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
            Await([&] { return WritesOf(state) >= 1 + kTries; }, "The DTM did not try the put-back");
            break;
        }
        case Owed::Unreached: {
            TakeOutOfService(m_write);
            const std::size_t before = Connections();
            Channel().DropConnection();
            Channel().script.failConnects = true;
            ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({m_write})));
            Await([&] { return Connections() >= before + kTries; }, "The DTM did not try to connect");
            break;
        }
        case Owed::Parked:
            Device().Set(kKept, kKeptValue - 1);
            ParkAKeptWrite();
            break;
        }
    }

    void LineHolds()
    {
        Device().ClearFaults();
        Channel().script.failConnects = false;
    }

    bool IsDone(Owed owed)
    {
        return owed == Owed::Parked ? Device().Get(kKept) == kKeptValue : IsInService(WriteOf(owed));
    }
    std::size_t Writes(Owed owed)
    {
        return owed == Owed::Parked
                   ? static_cast<std::size_t>(std::ranges::count(Device().Writes(), kKept, &testbed::VariableWrite::id))
                   : WritesOf(WriteOf(owed).values.front().id);
    }
};

// Whichever way the line comes back, the work reaches the positioner once, with a connection or two made for it, and
// is no longer owed; the user has heard of it at most once.
TEST_P(WhatTheDtmOwes, GoesOnceTheLineIsBackWhoeverReachesTheDevice)
{
    const Owed owed = std::get<0>(GetParam()).second;
    const Back back = std::get<1>(GetParam()).second;
    Stage(owed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(IsDone(owed));

    const auto comesBack = [&] {
        if (back == Back::OfflineOnline) {
            ASSERT_TRUE(Frame().Disconnect());
            AwaitDtm();
            ASSERT_FALSE(IsDone(owed)) << "the release met the failing line";
        }
        LineHolds();
        Device().ClearRecords();
        const std::size_t connections = Connections();
        switch (back) {
        case Back::WindowsPoll:
            ShowWithoutTicks(ViewId::Dashboard);
            TickUntil([&] { return IsDone(owed); }, 40);
            break;
        case Back::FramesRead: ASSERT_TRUE(ReadFromTheFrame()); break;
        case Back::Nothing: break;
        case Back::Release: ASSERT_TRUE(Frame().Disconnect()); break;
        case Back::OfflineOnline: ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel()))); break;
        }
        Await([&] { return IsDone(owed); }, "The positioner did not get what the DTM owes it");
        AwaitDtm();

        EXPECT_EQ(Writes(owed), 1u) << "it goes once";
        EXPECT_LE(Connections() - connections, 2u);
        EXPECT_THAT(Kept(), IsEmpty());
        EXPECT_LE(Commands(kIdentity), 2u);
    };
    // A window that opens reads, and makes a connection itself: the frame's next channel is met with none open.
    if (back == Back::OfflineOnline)
        ReopenWindow(comesBack);
    else
        comesBack();
    EXPECT_LE(test::TimesTold(*this, WriteOf(owed).stillOnKey.c_str()), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, WhatTheDtmOwes, Combine(ValuesIn(kOwed), ValuesIn(kBack)), NameOf);

// The line never comes back and nobody asks anything: the DTM's own tries end, each made on a connection of its own at
// most, and the user hears once that the positioner may stay out of service.
class ALineThatNeverComesBack : public Test, public CClockDriver {};

TEST_F(ALineThatNeverComesBack, EndsTheDtmsOwnTriesOfAnOwedWriteInARest)
{
    for (const bool refusesConnections : {false, true}) {
        SCOPED_TRACE(refusesConnections ? "the channel refuses connections" : "the line breaks at every connection");
        // A mode whose end the positioner has taken owes nothing of that run any more: each case ends another.
        const OwedWrite write = OwedWriteKind::Of(refusesConnections ? Kind::CommandInput : Kind::OutputCard1).Owe();
        const ParameterId owed = write.values.front().id;
        TakeOutOfService(write);
        Device().ClearRecords();
        Frame().ClearEvents();
        const std::size_t connections = Connections();
        if (refusesConnections) {
            Channel().DropConnection();
            Channel().script.failConnects = true;
        } else {
            Device().Inject({.kind = FaultKind::Abort, .count = Fault::kAlways});
        }
        ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
        AwaitDtm();
        EXPECT_EQ(WritesOf(owed), refusesConnections ? 0 : kTries + kOwnTries);
        // Each try makes one connection at most, and each new one asks for one read of the tag, which may make one.
        EXPECT_LE(Connections() - connections, 2 * (kTries + kOwnTries));
        EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
        EXPECT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));

        // Once the line holds, the frame's read makes the connection that sends it.
        Device().ClearFaults();
        Channel().script.failConnects = false;
        ASSERT_TRUE(ReadFromTheFrame());
        AwaitDtm();
        EXPECT_TRUE(IsInService(write));
        EXPECT_THAT(Kept(), IsEmpty());
    }
}

// The device answers its identity check busy for as long as the test runs: the DTM asks it again a few times at its
// own times, and the release once more; the kept write waits, sends nothing, and is never taken for written.
TEST_F(ALineThatNeverComesBack, EndsTheDtmsOwnChecksForAKeptWriteAndTheReleaseAsksOnce)
{
    Device().Set(kKept, kKeptValue - 1);
    Device().ClearRecords();
    ParkAKeptWrite();
    // The kept write's own check, and the read of the tag that the connection asked for, then the DTM's own.
    const auto busy = [&] {
        return static_cast<std::size_t>(Device().Answered(kIdentity, testbed::ResponseCode::kBusy));
    };
    Await([&] { return busy() >= 2 + kOwnTries; }, "The DTM did not ask the device again by itself");
    AwaitDtm();
    ASSERT_TRUE(Frame().Disconnect());
    EXPECT_LE(busy(), 2 + kOwnTries + 1) << "the release asks once";
    EXPECT_EQ(Device().Get(kKept), kKeptValue - 1);

    Device().ClearFaults();
    ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
    Await([&] { return Device().Get(kKept) == kKeptValue; }, "The next channel did not send the kept write");
    AwaitDtm();
    EXPECT_EQ(std::ranges::count(Device().Writes(), kKept, &testbed::VariableWrite::id), 1);
}

// The analog input calibration runs as its page is left for the dashboard, and every exchange that names its end breaks
// the connection, for a good while: the DTM's tries go, and the wakes of the connections that the polling makes, each
// breaking; the end rests, and the user hears of it once. Then the line holds, the channel drops the connection once,
// as a cut line does, and the dashboard's polling makes the next one, on which the positioner answers: the end goes.
TEST_F(ALineThatNeverComesBack, UntilTheDashboardsPollingMakesTheConnectionThatSendsTheEnd)
{
    const OwedWrite write = OwedWriteKind::Of(Kind::CommandInput).Owe();
    const ParameterId owed = write.values.front().id;
    Show(ViewId::AnalogInCalibration);
    Type(IDC_INITIALS, L"NEW");
    Press(IDC_START);
    ASSERT_FALSE(IsInService(write));
    Device().ClearRecords();
    Device().Inject({.kind = FaultKind::Abort, .count = Fault::kAlways, .variable = owed});
    ShowWithoutTicks(ViewId::Dashboard);
    Tick(120);
    AwaitDtm();
    ASSERT_FALSE(IsInService(write));
    EXPECT_GE(WritesOf(owed), kTries + kWakes) << "the wakes went while the line still broke under them";
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
    EXPECT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));

    Device().ClearFaults();
    Device().ClearRecords();
    Channel().DropConnection();
    Await([&] { return Frame().Status(L"state") != L"Online"; }, "The DTM did not hear of the broken connection");
    const std::size_t connections = Connections();
    Tick(40);
    AwaitDtm();
    EXPECT_TRUE(IsInService(write));
    EXPECT_EQ(WritesOf(owed), 1u);
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_EQ(Connections() - connections, 1u);
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
}

} // namespace
