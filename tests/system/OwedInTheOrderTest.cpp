// What the DTM owes the positioner stands in the queue's one order with everything else: an owed write that a page
// hands after a kept write of the same values, which waits for the device to tell who it is, goes after it; a write of
// the user's asked while an owed write waits in the queue goes after it; and the trending's put-back at a release waits
// for the device behind as many kept writes as callers may leave waiting. What waits for its time keeps its place as
// well: whatever is asked after it and shares a value with it has it go first, its pause cut short.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWrite.h"
#include "tests/support/CWatchdog.h"
#include "tests/system/ConnectedDtm.h"

#include <optional>
#include <ostream>

namespace {

using namespace testing;
using testbed::Fault;
using testbed::FaultKind;
namespace Code = testbed::ResponseCode;

/// What an HDRL run owes the positioner that it left digital at its last step, and what the user asks meanwhile.
constexpr double kAnalog = 0;
constexpr double kDigital = 1;
constexpr double kOriginalCommand = 42.5;
constexpr double kUsersCommand = 55;
constexpr double kRunsCommand = 80;
/// What a data set of the user's holds, which a download writes.
constexpr double kDataSetCommand = 30;
constexpr unsigned kWriteList = 201;
constexpr unsigned kIdentity = 0;
/// How often the DTM writes an owed write whose connection breaks before it rests and tries at times of its own.
constexpr int kQuickTries = 3;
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

    /// The answer to the `nth` list from now that writes the command source and that the positioner answers with
    /// `fault` (busy, or a dropped connection) waits until ReleaseWorker: the DTM's worker waits inside that try.
    void HoldTheAnswerToTheSourcesWrite(FaultKind fault, int nth = 1)
    {
        channel->script.alterExchange = [this, fault, nth, seen = 0](testbed::Exchange& exchange) mutable {
            if (exchange.command == kWriteList && exchange.fault == fault &&
                std::ranges::count(device.Listed(exchange), Param::ControlEnable) > 0 && ++seen == nth)
                channel->HoldAnswers(true);
        };
    }
    void AwaitTheHeldTry()
    {
        ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
    }

    /// The positioner answers the list that writes the command source busy `count` times, or drops the connection.
    void FailTheSourcesWrite(FaultKind kind, int count)
    {
        device.Inject({.kind = kind,
                       .value = kind == FaultKind::ResponseCode ? Code::kBusy : std::uint8_t{0},
                       .command = kWriteList,
                       .count = count,
                       .variable = Param::ControlEnable});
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

// The HDRL put-back is handed while the worker is held, and a window then writes a list of the digital command alone.
// Whether the put-back is due when its turn comes, or the positioner answers its first try busy so that it waits for
// its next try, the two take effect in the order asked: the positioner ends at the user's command, with the command
// source as the put-back left it, and nothing is owed.
TEST_F(OwedInTheOrder, APutBackAndAListOfTheCommandEndAsAskedWhetherThePutBackIsDueOrWaitsForItsTry)
{
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "its first try answered busy" : "due");
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        GoOnline();
        AtTheRunsLastStep();
        ClearRecords();
        if (busy) {
            FailTheSourcesWrite(FaultKind::ResponseCode, 1);
            HoldTheAnswerToTheSourcesWrite(FaultKind::ResponseCode);
            HandOriginals();
            AwaitTheHeldTry();
        } else {
            HoldWorker();
            HandOriginals();
        }
        ASSERT_TRUE(Request(RequestType::WriteList,
                            CParameterListBuilder().AddParameter(Param::PARAMETER_CmdPctDigital, L"55").GetXml()));
        ReleaseWorker();
        Settle();

        EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kUsersCommand);
        EXPECT_EQ(device.Get(Param::ControlEnable), kAnalog);
        EXPECT_THAT(WritesOf(Param::PARAMETER_CmdPctDigital), ElementsAre(kOriginalCommand, kUsersCommand));
        EXPECT_THAT(Kept(), IsEmpty());
        channel->script.alterExchange = nullptr;
        if (HasFailure())
            break;
    }
}

// The frame uploads as the positioner answers the put-back's first try busy: the put-back goes first, its pause cut
// short, and the upload reads what it left, so that the data set holds the analog source that the positioner holds,
// and no later download would put the valve back on the run's digital command.
TEST_F(OwedInTheOrder, AnUploadAskedWhileThePutBackWaitsForItsTryReadsWhatThePutBackLeft)
{
    GoOnline();
    AtTheRunsLastStep();
    ClearRecords();
    FailTheSourcesWrite(FaultKind::ResponseCode, 1);
    HoldTheAnswerToTheSourcesWrite(FaultKind::ResponseCode);
    HandOriginals();
    AwaitTheHeldTry();
    device.ClearRecords();
    ASSERT_TRUE(
        frame.Ask(&IDtmOnlineParameter::UploadRequest, std::wstring(L"upload-behind-the-put-back"), std::wstring()));
    ReleaseWorker();
    Settle();

    EXPECT_EQ(device.Get(Param::ControlEnable), kAnalog);
    EXPECT_EQ(ModelNumber(Param::ControlEnable, Memory::Configuration), kAnalog);
    EXPECT_EQ(ModelNumber(Param::PARAMETER_CmdPctDigital, Memory::Configuration), kOriginalCommand);
    const std::vector<unsigned> commands = Commands();
    ASSERT_THAT(commands, Contains(kWriteList));
    EXPECT_EQ(std::ranges::find_if(commands, [](unsigned command) { return command != kIdentity; }) - commands.begin(),
              std::ranges::find(commands, kWriteList) - commands.begin())
        << "the put-back is the first that the upload's turn sends";
    EXPECT_THAT(Kept(), IsEmpty());
}

/// What waits in the queue for its time, or for the device's verdict, when a later request is asked.
enum class Waiting {
    BusyRetry,    ///< the HDRL put-back, answered busy, waits for its next try
    OwnTry1,      ///< its connection broke at each quick try: it waits for the DTM's first own try
    OwnTry2,      ///< ... its second
    OwnTry3,      ///< ... its third
    ParkedWrite,  ///< a kept write of the same values met no verdict, and waits with the DTM's check
    ModesPutBack, ///< a release's put-back of the HDRL mode, refused then, answered busy on the next connection
};
/// What is asked meanwhile.
enum class Later { Upload, Download, Commit, SingleWrite, List, KeptWrite, CommandRun, ReadForDisplay };

struct WaitingRow {
    Waiting waiting;
    Later later;
};

const char* NameOf(Waiting waiting)
{
    constexpr const char* kNames[] = {"BusyRetry", "OwnTry1", "OwnTry2", "OwnTry3", "ParkedWrite", "ModesPutBack"};
    return kNames[static_cast<int>(waiting)];
}

const char* NameOf(Later later)
{
    constexpr const char* kNames[] = {"Upload", "Download",  "Commit",     "SingleWrite",
                                      "List",   "KeptWrite", "CommandRun", "ReadForDisplay"};
    return kNames[static_cast<int>(later)];
}

void PrintTo(const WaitingRow& row, std::ostream* out)
{
    *out << NameOf(row.waiting) << " then " << NameOf(row.later);
}

/// What the later request leaves, once the waiting write (command source analog, the original command) has gone first.
struct Outcome {
    double source;
    double command;
    /// The writes of the source and of the command on the wire from the ask on, in order.
    std::vector<double> sources;
    std::vector<double> commands;
    /// Whether the later request shares a value with the waiting write, so that it must not go before it.
    bool shares;
};

Outcome Expected(Later later)
{
    switch (later) {
    case Later::Download:
        return {kDigital, kDataSetCommand, {kAnalog, kDigital}, {kOriginalCommand, kDataSetCommand}, true};
    case Later::SingleWrite:
    case Later::CommandRun:
        // The source's own command carries the command as the positioner holds it by then.
        return {kDigital, kOriginalCommand, {kAnalog, kDigital}, {kOriginalCommand, kOriginalCommand}, true};
    case Later::List: return {kAnalog, kUsersCommand, {kAnalog}, {kOriginalCommand, kUsersCommand}, true};
    case Later::KeptWrite:
        return {kDigital, kUsersCommand, {kAnalog, kDigital}, {kOriginalCommand, kUsersCommand}, true};
    case Later::Upload: return {kAnalog, kOriginalCommand, {kAnalog}, {kOriginalCommand}, true};
    case Later::Commit:
    case Later::ReadForDisplay: break;
    }
    return {kAnalog, kOriginalCommand, {kAnalog}, {kOriginalCommand}, false};
}

class AnItemThatWaits : public OwedInTheOrder, public WithParamInterface<WaitingRow> {
protected:
    /// Leaves the write of the source analog and the original command waiting, as the row says, with the worker
    /// inside a try of it where it waits for its time.
    void Stage(Waiting waiting)
    {
        // The device tells who it is once a connection: the kept write meets the busy check on a new one.
        if (waiting == Waiting::ParkedWrite) {
            ASSERT_TRUE(frame.Disconnect());
            ASSERT_TRUE(frame.Connect(channel));
        }
        if (waiting == Waiting::ModesPutBack) {
            // As a run's start records, with what the release is to put back, both of the originals.
            ASSERT_TRUE(frame.SetItem(ItemName::kSetOriginalCommand, L"42.5"));
            ASSERT_TRUE(frame.SetItem(ItemName::kSetHdrlOn, L"0"));
            device.Set(Param::ControlEnable, kDigital);
            device.Set(Param::PARAMETER_CmdPctDigital, kRunsCommand);
        } else {
            AtTheRunsLastStep();
        }
        ClearRecords();
        switch (waiting) {
        case Waiting::BusyRetry:
            FailTheSourcesWrite(FaultKind::ResponseCode, 1);
            HoldTheAnswerToTheSourcesWrite(FaultKind::ResponseCode);
            HandOriginals();
            AwaitTheHeldTry();
            break;
        case Waiting::OwnTry1:
        case Waiting::OwnTry2:
        case Waiting::OwnTry3: {
            // The try whose broken connection the row's own try follows is held; the line holds from then on.
            const int broken = kQuickTries + static_cast<int>(waiting) - static_cast<int>(Waiting::OwnTry1);
            FailTheSourcesWrite(FaultKind::Abort, broken);
            HoldTheAnswerToTheSourcesWrite(FaultKind::Abort, broken);
            HandOriginals();
            AwaitTheHeldTry();
            break;
        }
        case Waiting::ParkedWrite:
            device.Inject(
                {.kind = FaultKind::ResponseCode, .value = Code::kBusy, .command = kIdentity, .count = Fault::kAlways});
            ASSERT_TRUE(Request(RequestType::KeptWriteList, CParameterListBuilder()
                                                                .AddParameter(Param::ControlEnable, L"0")
                                                                .AddParameter(Param::PARAMETER_CmdPctDigital, L"42.5")
                                                                .GetXml()));
            ASSERT_TRUE(testbed::PumpUntil([&] { return std::ranges::count(Commands(), kIdentity) >= 2; }));
            Settle();
            ASSERT_THAT(device.Writes(), IsEmpty()) << "the kept write waits for the device";
            device.ClearFaults();
            break;
        case Waiting::ModesPutBack:
            FailTheSourcesWrite(FaultKind::ResponseCode, 1);
            ASSERT_TRUE(frame.Disconnect());
            ASSERT_THAT(device.Writes(), IsEmpty()) << "the release's put-back was refused";
            // The new channel sends it, and so may its first connection: the second busy answer is followed by a
            // try that waits for its time either way.
            FailTheSourcesWrite(FaultKind::ResponseCode, 2);
            HoldTheAnswerToTheSourcesWrite(FaultKind::ResponseCode, 2);
            ASSERT_TRUE(frame.Connect(channel));
            AwaitTheHeldTry();
            break;
        }
        device.ClearRecords();
    }

    void Ask(Later later)
    {
        const std::wstring sourceAndCommand = CParameterListBuilder()
                                                  .AddParameter(Param::ControlEnable, L"1")
                                                  .AddParameter(Param::PARAMETER_CmdPctDigital, L"55")
                                                  .GetXml();
        switch (later) {
        case Later::Upload:
            ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::UploadRequest, std::wstring(L"later-upload"), std::wstring()));
            break;
        case Later::Download:
            ASSERT_TRUE(
                frame.Ask(&IDtmOnlineParameter::DownloadRequest, std::wstring(L"later-download"), std::wstring()));
            break;
        case Later::Commit:
            ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration,
                                    static_cast<long>(Param::PARAMETER_CmdPctDigital), std::wstring(L"55")),
                      L"");
            ASSERT_TRUE(Request(RequestType::CommitEditSession, L"", Memory::Configuration));
            break;
        case Later::SingleWrite:
            Put(Param::ControlEnable, L"1");
            ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::ControlEnable)));
            break;
        case Later::List:
            ASSERT_TRUE(Request(RequestType::WriteList,
                                CParameterListBuilder().AddParameter(Param::PARAMETER_CmdPctDigital, L"55").GetXml()));
            break;
        case Later::KeptWrite: ASSERT_TRUE(Request(RequestType::KeptWriteList, sourceAndCommand)); break;
        case Later::CommandRun:
            ASSERT_TRUE(Request(RequestType::KeptWriteSeveralValues,
                                L"<WriteSeveralParameterValues><Parameter id='" +
                                    std::to_wstring(Param::ControlEnable) +
                                    L"' engineeringValue='1'/><CommandIdentifier commandNumber='133' "
                                    L"commandTransaction='0'/></WriteSeveralParameterValues>"));
            break;
        case Later::ReadForDisplay: ASSERT_TRUE(RequestRead({Param::ControlEnable})); break;
        }
    }
};

// Every kind of item that waits in the queue, for its time or for the device's verdict, against every kind of request
// asked while it waits: what shares a value with it goes after it, its pause cut short, and what shares none may
// pass. The positioner, the model, the data set and the order on the wire are as the two in the order asked leave them.
TEST_P(AnItemThatWaits, GoesBeforeWhatIsAskedLaterAndSharesAValueWithIt)
{
    const test::CWatchdog guard(kHangGuard, "A request asked while an item waits");
    const auto [waiting, later] = GetParam();
    if (later == Later::Download) {
        ASSERT_NO_FATAL_FAILURE(DigitalDataSet());
    }
    GoOnline();
    ASSERT_NO_FATAL_FAILURE(Stage(waiting));
    const double dataSetSource = ModelNumber(Param::ControlEnable, Memory::Configuration);
    const double dataSetCommand = ModelNumber(Param::PARAMETER_CmdPctDigital, Memory::Configuration);
    ASSERT_NO_FATAL_FAILURE(Ask(later));
    ReleaseWorker();
    Settle();
    // What shares nothing with a kept write that waits for the verdict passes it, and the DTM's check sends it later.
    if (waiting == Waiting::ParkedWrite) {
        ASSERT_TRUE(testbed::PumpUntil([&] { return !WritesOf(Param::ControlEnable).empty(); }));
        Settle();
    }
    channel->script.alterExchange = nullptr;

    const Outcome expected = Expected(later);
    EXPECT_EQ(device.Get(Param::ControlEnable), expected.source);
    EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), expected.command);
    EXPECT_EQ(ModelNumber(Param::ControlEnable), expected.source) << "the model";
    EXPECT_EQ(ModelNumber(Param::PARAMETER_CmdPctDigital), expected.command) << "the model";
    if (expected.shares) {
        EXPECT_THAT(WritesOf(Param::ControlEnable), ElementsAreArray(expected.sources)) << "on the wire";
        EXPECT_THAT(WritesOf(Param::PARAMETER_CmdPctDigital), ElementsAreArray(expected.commands)) << "on the wire";
    }
    switch (later) {
    case Later::Upload:
        EXPECT_EQ(ModelNumber(Param::ControlEnable, Memory::Configuration), kAnalog) << "the data set";
        EXPECT_EQ(ModelNumber(Param::PARAMETER_CmdPctDigital, Memory::Configuration), kOriginalCommand)
            << "the data set";
        break;
    case Later::Commit:
        EXPECT_EQ(ModelNumber(Param::ControlEnable, Memory::Configuration), dataSetSource) << "the data set";
        EXPECT_EQ(ModelNumber(Param::PARAMETER_CmdPctDigital, Memory::Configuration), kUsersCommand) << "the data set";
        break;
    default:
        EXPECT_EQ(ModelNumber(Param::ControlEnable, Memory::Configuration), dataSetSource) << "the data set";
        EXPECT_EQ(ModelNumber(Param::PARAMETER_CmdPctDigital, Memory::Configuration), dataSetCommand) << "the data set";
        break;
    }
    EXPECT_THAT(Kept(), IsEmpty()) << "nothing is owed";
}

std::vector<WaitingRow> AllRows()
{
    std::vector<WaitingRow> rows;
    for (int waiting = 0; waiting <= static_cast<int>(Waiting::ModesPutBack); ++waiting) {
        for (int later = 0; later <= static_cast<int>(Later::ReadForDisplay); ++later)
            rows.push_back({static_cast<Waiting>(waiting), static_cast<Later>(later)});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, AnItemThatWaits, ValuesIn(AllRows()), [](const TestParamInfo<WaitingRow>& info) {
    return std::string(NameOf(info.param.waiting)) + "Then" + NameOf(info.param.later);
});

} // namespace
