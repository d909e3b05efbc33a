// A closed page has handed the DTM a write that it still owes the positioner, and then the line breaks at every
// connection, before the positioner's answer comes. The DTM tries the write a few times, each on a connection of its
// own, then a few times more at times of its own, and then rests: the user hears of it once, whether a window of the
// DTM's is open or not, and a request that connects again on that channel sends nothing of it while the line still
// breaks. What is owed stays owed, and goes once a new connection holds and the positioner has answered on it, a few
// times at most, or once the frame sets a channel again.
#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWriteKind.h"
#include "common/RequestType.h"
#include "testbed/frame/Pump.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pages/COwedWritesDriver.h"
#include "tests/support/pages/LostLeave.h"

#include <algorithm>
#include <functional>

namespace {

using namespace testing;
using testbed::FaultKind;
using Kind = OwedWriteKind::Id;

constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
/// How often the DTM writes an owed write whose connection breaks each time before it rests: in a row, and then a few
/// times more at times of its own, where nothing else would reach the positioner.
constexpr std::size_t kTries = 3;
constexpr std::size_t kOwnTries = 3;
constexpr std::size_t kAllTries = kTries + kOwnTries;
/// How many connections made after the rest, on which the positioner answers, send the resting write once more.
constexpr std::size_t kWakes = 3;
/// Each try makes at most one connection, and each new connection asks for one read of the tag, which makes at most
/// one connection itself.
constexpr std::size_t kMostConnections = 2 * kAllTries;
/// What the frame reads: nothing that the owed writes touch.
constexpr ParameterId kRead = Param::SignatureConfig;

struct Owed {
    const char* name;
    OwedWrite write;
};

/// The writes that the pages owe, of every kind, as the pages hand them.
std::vector<Owed> PagesWrites()
{
    return {
        {"output card", OwedWriteKind::Of(Kind::OutputCard1).Owe()},
        {"command input", OwedWriteKind::Of(Kind::CommandInput).Owe()},
        {"stroke calibration", OwedWriteKind::Of(Kind::StrokeCalibration).Owe()},
        {"HDRL run", OwedWriteKind::Of(Kind::HdrlOriginals)
                         .Owe(std::vector<OwedWrite::Value>{{Param::ControlEnable, L"0"},
                                                            {Param::PARAMETER_CmdPctDigital, L"42.5"}})},
        {"event history", OwedWriteKind::Of(Kind::EventRecording)
                              .Owe(std::vector<OwedWrite::Value>{{Param::EventTimelineConfig, L"1"}})},
    };
}

struct Break {
    const char* name;
    FaultKind fault;
};

/// The connection breaks at every exchange but the identity check: before the command reaches the positioner, or
/// once the positioner has carried it out, with its answer lost.
constexpr Break kBreaks[] = {{"BeforeTheCommand", FaultKind::Abort}, {"AnswerLost", FaultKind::LostAnswer}};

using Case = std::tuple<Break, bool>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    const auto& [line, window] = info.param;
    return std::string(line.name) + (window ? "_WindowOpen" : "_NoWindow");
}

class CBrokenLineDriver : public test::COwedWritesDriver {
protected:
    bool ReadFromTheFrame()
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(RequestType::ReadList),
                           CParameterListBuilder().AddParameter(kRead).GetXml());
    }

    void ExpectInService(const OwedWrite& write, const char* name)
    {
        for (const OwedWrite::Value& value : write.values)
            EXPECT_DOUBLE_EQ(Device().Get(value.id), CConversions::to_double(value.value))
                << name << ", parameter " << value.id;
    }
};

class ALineThatBreaksAtEveryConnection : public TestWithParam<Case>, public CBrokenLineDriver {
protected:
    void Run()
    {
        const Break& line = std::get<Break>(GetParam());
        for (const auto& [name, write] : PagesWrites()) {
            SCOPED_TRACE(name);
            const ParameterId owed = write.values.front().id;
            TakeOutOfService(write);
            Device().ClearRecords();
            Frame().ClearEvents();
            const std::size_t connections = Connections();
            Device().Inject({.kind = line.fault, .count = testbed::Fault::kAlways});

            ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
            AwaitDtm();
            EXPECT_EQ(WritesOf(owed), kAllTries);
            EXPECT_LE(Commands(kReadList), kAllTries) << "reads of the tag";
            EXPECT_LE(Connections() - connections, kMostConnections);
            EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
            EXPECT_THAT(Dialogs(), SizeIs(1));
            EXPECT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));

            // Another request on the same channel connects again, and the line breaks again: the write rests.
            ASSERT_TRUE(ReadFromTheFrame());
            AwaitDtm();
            EXPECT_EQ(WritesOf(owed), kAllTries) << "a request that connects again on the channel";
            EXPECT_THAT(Kept(), SizeIs(1));

            // The frame takes the channel back while the line still breaks, and sets it again once the line holds.
            ASSERT_TRUE(Frame().Disconnect());
            AwaitDtm();
            EXPECT_THAT(Kept(), SizeIs(1)) << "the release could not deliver it";
            Device().ClearFaults();
            ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
            ASSERT_TRUE(ReadFromTheFrame());
            AwaitDtm();
            EXPECT_THAT(Kept(), IsEmpty()) << "the frame's next channel";
            ExpectInService(write, name);
            EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1) << "told once in all";
        }
    }
};

// What rests goes out afresh, with tries of its own, at a retry that the user accepts, a window's closing, the failure
// of a write of the user's that it waited on, the release and the frame's next channel; a request that only connects
// again on the channel sends nothing of it. The user has heard of it once, and hears nothing more.
class AWriteThatRestsOnABrokenLine : public Test, public CBrokenLineDriver {};

TEST_F(AWriteThatRestsOnABrokenLine, GoesOutAfreshOnlyAtWhatSendsItAgain)
{
    const OwedWrite write = OwedWriteKind::Of(Kind::OutputCard1).Owe();
    const ParameterId owed = write.values.front().id;
    const auto request = [&](RequestType type, const std::wstring& list) {
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(type), list));
    };
    const struct {
        const char* name;
        std::function<void()> act;
        std::size_t writes; ///< the lists that carry the owed parameter
    } cases[] = {
        {"the frame's read", [&] { ASSERT_TRUE(ReadFromTheFrame()); }, 0},
        {"the frame's upload", [&] { EXPECT_FALSE(Frame().Upload()) << "it cannot succeed"; }, 0},
        {"a window that opens", [&] { OpenSecondWindow(); }, 0},
        {"the user's retry", [&] { ASSERT_TRUE(Frame().SetItem(ItemName::kSendOwedWrites)); }, kAllTries},
        {"a window's closing", [&] { ReopenWindow(); }, kAllTries},
        // The user's own list, then the owed write afresh.
        {"a write of the user's that fails",
         [&] { request(RequestType::WriteList, CParameterListBuilder().AddParameter(owed, L"1").GetXml()); },
         1 + kAllTries},
        // The release ends the tries: it sends once.
        {"the release", [&] { ASSERT_TRUE(Frame().Disconnect()); }, 1},
        {"the frame's next channel",
         [&] {
             ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
             ASSERT_TRUE(ReadFromTheFrame());
         },
         kAllTries},
    };
    TakeOutOfService(write);
    Device().Inject({.kind = FaultKind::Abort, .count = testbed::Fault::kAlways});
    ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
    AwaitDtm();
    ASSERT_EQ(WritesOf(owed), kAllTries);
    for (const auto& [name, act, writes] : cases) {
        SCOPED_TRACE(name);
        Device().ClearRecords();
        act();
        AwaitDtm();
        EXPECT_EQ(WritesOf(owed), writes);
        EXPECT_THAT(Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
    }
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
    Device().ClearFaults();
}

// The line holds for reads and breaks under every write of what is owed, and the write rests with its wakes used up.
// Each window that closes sends it afresh: its tries and wakes go once more, a bounded few, and it rests again, with no
// word more to the user; the polling of the window that opens then sends nothing.
TEST_F(AWriteThatRestsOnABrokenLine, UnderEveryWriteGoesAfreshAtEachWindowsClosing)
{
    const OwedWrite write = OwedWriteKind::Of(Kind::OutputCard1).Owe();
    const ParameterId owed = write.values.front().id;
    TakeOutOfService(write);
    Device().Inject(
        {.kind = FaultKind::Abort, .command = kWriteList, .count = testbed::Fault::kAlways, .variable = owed});
    ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
    AwaitDtm();
    for (std::size_t read = 0; read <= kWakes; ++read) {
        ASSERT_TRUE(ReadFromTheFrame());
        AwaitDtm();
    }
    ASSERT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));
    Device().ClearRecords();
    ASSERT_TRUE(ReadFromTheFrame());
    AwaitDtm();
    ASSERT_EQ(WritesOf(owed), 0u) << "its wakes are used up";

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Device().ClearRecords();
        ReopenWindow();
        EXPECT_GE(WritesOf(owed), kTries);
        EXPECT_LE(WritesOf(owed), kAllTries + kWakes);
        const std::size_t atTheClosing = WritesOf(owed);
        ShowWithoutTicks(ViewId::Dashboard);
        Tick(120);
        AwaitDtm();
        EXPECT_EQ(WritesOf(owed), atTheClosing) << "the new window's polling";
        EXPECT_THAT(Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
    }
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
    EXPECT_THAT(Dialogs(), SizeIs(1));
    Device().ClearFaults();
}

// The line comes back on the same channel: the next request connects, the positioner answers it, and the write that
// rested goes after that answer, once, with no word more to the user.
TEST_P(ALineThatBreaksAtEveryConnection, AndThenHoldsSendsWhatRestsOnceThePositionerHasAnswered)
{
    const Break& line = std::get<Break>(GetParam());
    const OwedWrite write = OwedWriteKind::Of(Kind::OutputCard1).Owe();
    const ParameterId owed = write.values.front().id;
    const auto run = [&] {
        TakeOutOfService(write);
        Device().Inject({.kind = line.fault, .count = testbed::Fault::kAlways});
        ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
        AwaitDtm();
        ASSERT_EQ(WritesOf(owed), kAllTries);
        ASSERT_THAT(Kept(), ElementsAre(Field(&OwedWrite::told, true))) << "it rests";

        Device().ClearFaults();
        Device().ClearRecords();
        ASSERT_TRUE(ReadFromTheFrame());
        AwaitDtm();
        EXPECT_THAT(Kept(), IsEmpty());
        ExpectInService(write, "output card");
        const std::vector<testbed::Exchange> exchanges = Device().Exchanges();
        const auto written = std::ranges::find_if(exchanges, [&](const testbed::Exchange& each) {
            return each.command == kWriteList && std::ranges::count(Device().Listed(each), owed) > 0;
        });
        EXPECT_EQ(WritesOf(owed), 1);
        EXPECT_TRUE(std::any_of(exchanges.begin(), written, [](const testbed::Exchange& each) {
            return each.command == kReadList && !each.fault;
        })) << "the positioner answered a read on the new connection before the write went";
        EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
    };
    if (std::get<bool>(GetParam()))
        run();
    else
        ReopenWindow(run);
}

TEST_P(ALineThatBreaksAtEveryConnection, EndsInARestAndTheWriteGoesOnTheFramesNextChannel)
{
    if (std::get<bool>(GetParam()))
        Run();
    else
        ReopenWindow([&] { Run(); });
}

INSTANTIATE_TEST_SUITE_P(Lines, ALineThatBreaksAtEveryConnection, Combine(ValuesIn(kBreaks), Bool()), NameOf);

// The line holds for reads and breaks under every write of what is owed, for as long as the test runs: each new
// connection on which the positioner answers sends the resting write once more, a few times in all, and then the DTM
// makes no connection more for it, and the user has heard of it once.
class ALineThatBreaksUnderEveryWriteLong : public TestWithParam<Break>, public CBrokenLineDriver {};

TEST_P(ALineThatBreaksUnderEveryWriteLong, EndsInARestAndOneMessageHoweverLongTheSessionRuns)
{
    const OwedWrite write = OwedWriteKind::Of(Kind::OutputCard1).Owe();
    const ParameterId owed = write.values.front().id;
    const int rounds = test::Scaled(2 * static_cast<int>(kWakes), 400);
    TakeOutOfService(write);
    Device().ClearRecords();
    Device().Inject(
        {.kind = GetParam().fault, .command = kWriteList, .count = testbed::Fault::kAlways, .variable = owed});
    const std::size_t before = Connections();
    ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write({write})));
    AwaitDtm();
    ASSERT_GE(WritesOf(owed), kTries) << "the DTM's own read of the tag may have woken it already";

    // A read that finds the connection that the last write broke gone makes a new one.
    std::size_t afterTheWakes = 0;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(ReadFromTheFrame());
        AwaitDtm();
        if (static_cast<std::size_t>(round) == kWakes)
            afterTheWakes = Connections();
    }
    // The DTM's own tries go between the wakes as the reads leave them time.
    EXPECT_GE(WritesOf(owed), kTries + kWakes);
    EXPECT_LE(WritesOf(owed), kAllTries + kWakes);
    EXPECT_EQ(Connections(), afterTheWakes) << "connections made once the wakes were over";
    EXPECT_LE(Connections() - before, kMostConnections + 2 * kWakes + 1);
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 1);
    EXPECT_THAT(Dialogs(), SizeIs(1));
    EXPECT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));
    Device().ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(Lines, ALineThatBreaksUnderEveryWriteLong, ValuesIn(kBreaks),
                         [](const TestParamInfo<Break>& info) { return std::string(info.param.name); });

} // namespace
