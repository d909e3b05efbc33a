// A single write and a download go before the requests that wait, but only as far as the first one that shares a value
// with them: a parameter that both send, or that one sends and the other stores, or the data set. Whatever shares a
// value takes effect in the order asked, whichever way the earlier request ends; whatever shares none is overtaken. So
// does a kept write that waits for a device that has not told who it is: what shares a value with it goes after it.
#include "common/CParameterListBuilder.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::FaultKind;

/// A limit that the download writes with its own command and the upload reads.
constexpr ParameterId kLimit = Param::PSHighStartLimit;
constexpr unsigned kWriteLimit = 145;
constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
constexpr double kDataSets = 1;
constexpr double kPositioners = 5;
constexpr double kWindows = 2;
constexpr double kEdited = 3;

/// The earlier request waits behind a read on its way as the later one is asked for; a window's writes put the
/// window's value first, as a page does, and the edit session's requests follow an edit of the data set.
enum class Ask {
    SingleWrite,
    KeptWrite,
    List,
    ListNamingTheValue,
    Upload,
    Download,
    Commit,
    RestartEditSession,
    AuditEvent,
    Read,
    KeptList,         ///< names the window's value
    KeptSeveralValues ///< names the window's value
};

/// How the earlier request ends, the fault hitting the first command that carries the limit, or an upload's first read.
enum class End { Taken, RefusedBusy, FailedOnTheLine, DroppedByTheFrame };

struct Staging {
    const char* name;
    Ask earlier;
    End end;
    Ask later;
    bool laterGoesFirst;
    std::vector<double> sent; ///< the limits that the positioner took, in order
    double positioners;       ///< at rest, which the model holds too
    double dataSets;          ///< at rest, in the data set that a save stores
};

void PrintTo(const Staging& staging, std::ostream* out)
{
    *out << staging.name;
}

const Staging kStagings[] = {
    {"AnUploadThenADownload",
     Ask::Upload,
     End::Taken,
     Ask::Download,
     false,
     {kPositioners},
     kPositioners,
     kPositioners},
    {"AnUploadFailedOnTheLineThenADownload",
     Ask::Upload,
     End::FailedOnTheLine,
     Ask::Download,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"ACommitThenADownload", Ask::Commit, End::Taken, Ask::Download, false, {kEdited}, kEdited, kEdited},
    {"AnEditSessionRestartThenADownload",
     Ask::RestartEditSession,
     End::Taken,
     Ask::Download,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"ASingleWriteThenADownload",
     Ask::SingleWrite,
     End::Taken,
     Ask::Download,
     false,
     {kWindows, kDataSets},
     kDataSets,
     kDataSets},
    {"ASingleWriteRefusedBusyThenADownload",
     Ask::SingleWrite,
     End::RefusedBusy,
     Ask::Download,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"ASingleWriteDroppedThenADownload",
     Ask::SingleWrite,
     End::DroppedByTheFrame,
     Ask::Download,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"AKeptWriteThenADownload",
     Ask::KeptWrite,
     End::Taken,
     Ask::Download,
     false,
     {kWindows, kDataSets},
     kDataSets,
     kDataSets},
    {"AListThenADownload", Ask::List, End::Taken, Ask::Download, false, {kWindows, kDataSets}, kDataSets, kDataSets},
    {"AListNamingTheValueFailedOnTheLineThenADownload",
     Ask::ListNamingTheValue,
     End::FailedOnTheLine,
     Ask::Download,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"AnAuditEventThenADownload", Ask::AuditEvent, End::Taken, Ask::Download, true, {kDataSets}, kDataSets, kDataSets},
    {"ADownloadThenASingleWrite",
     Ask::Download,
     End::Taken,
     Ask::SingleWrite,
     false,
     {kDataSets, kWindows},
     kWindows,
     kDataSets},
    {"ADownloadRefusedBusyThenASingleWrite",
     Ask::Download,
     End::RefusedBusy,
     Ask::SingleWrite,
     false,
     {kWindows},
     kWindows,
     kDataSets},
    {"AnUploadThenASingleWrite", Ask::Upload, End::Taken, Ask::SingleWrite, false, {kWindows}, kWindows, kPositioners},
    {"AListThenASingleWrite",
     Ask::List,
     End::Taken,
     Ask::SingleWrite,
     false,
     {kWindows, kWindows},
     kWindows,
     kDataSets},
    {"AListRefusedBusyThenASingleWrite",
     Ask::List,
     End::RefusedBusy,
     Ask::SingleWrite,
     false,
     {kWindows},
     kWindows,
     kDataSets},
    {"ACommitThenASingleWrite", Ask::Commit, End::Taken, Ask::SingleWrite, true, {kWindows}, kWindows, kEdited},
    {"AReadThenASingleWrite", Ask::Read, End::Taken, Ask::SingleWrite, true, {kWindows}, kWindows, kDataSets},
    {"AReadThenADownload", Ask::Read, End::Taken, Ask::Download, true, {kDataSets}, kDataSets, kDataSets},
};

/// One request and how its caller learns of its end: a window by its number, the frame by its transfer's end.
struct Caller {
    Ask ask;
    RequestNumber number = 0;
};

/// The positioner and the data set hold values of their own, with the device known.
class SharedValues : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.Set(kLimit, kPositioners);
        GoOnline();
        ASSERT_TRUE(RequestRead({kLimit}));
        Settle();
        ASSERT_EQ(ModelNumber(kLimit, Memory::Configuration), kDataSets);
        ASSERT_EQ(ModelNumber(kLimit), kPositioners);
    }

    /// A window's write writes `windows`.
    Caller Make(Ask ask, double windows = kWindows)
    {
        const std::wstring single = std::to_wstring(kLimit);
        const std::wstring value = Number(windows);
        switch (ask) {
        case Ask::Upload:
            EXPECT_TRUE(frame.Ask(&IDtmOnlineParameter::UploadRequest, frame.NewInvokeId(), L"FDT"));
            return {ask};
        case Ask::Download:
            EXPECT_TRUE(frame.Ask(&IDtmOnlineParameter::DownloadRequest, frame.NewInvokeId(), L"FDT"));
            return {ask};
        case Ask::Commit:
        case Ask::RestartEditSession:
            EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, kLimit,
                                    Number(kEdited)),
                      L"");
            return {ask, NumberedIn(Memory::Configuration, ask == Ask::Commit ? RequestType::CommitEditSession
                                                                              : RequestType::RestartEditSession)};
        case Ask::AuditEvent:
            return {ask, NumberedIn(Memory::Configuration, RequestType::WriteAuditEvent, L"Valve stroked by hand")};
        case Ask::Read:
            return {ask, Numbered(RequestType::ReadList, CParameterListBuilder().AddParameter(kLimit).GetXml())};
        case Ask::ListNamingTheValue:
            return {ask,
                    Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(kLimit, value).GetXml())};
        case Ask::KeptList:
            return {ask,
                    Numbered(RequestType::KeptWriteList, CParameterListBuilder().AddParameter(kLimit, value).GetXml())};
        case Ask::KeptSeveralValues:
            return {ask, Numbered(RequestType::KeptWriteSeveralValues, L"<WriteSeveralParameterValues><Parameter id='" +
                                                                           single + L"' engineeringValue='" + value +
                                                                           L"'/></WriteSeveralParameterValues>")};
        default: break;
        }
        Put(kLimit, value);
        switch (ask) {
        case Ask::SingleWrite: return {ask, Numbered(RequestType::WriteParameter, single)};
        case Ask::KeptWrite: return {ask, Numbered(RequestType::KeptWriteParameter, single)};
        default: break;
        }
        return {ask, Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(kLimit, L"").GetXml())};
    }

    RequestNumber NumberedIn(MemoryId memory, RequestType type, const std::wstring& argument = L"")
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
        EXPECT_NE(number, 0U);
        EXPECT_TRUE(Request(type, NumberedArgument(number, argument), memory));
        return number;
    }

    static std::wstring Number(double value) { return std::to_wstring(static_cast<int>(value)); }

    /// What the callers were told of their requests' ends, in the order told: a window whether its request failed
    /// and that it ended, the frame its transfer's last word.
    std::vector<std::wstring> Told(std::initializer_list<Caller> callers) const
    {
        std::vector<RequestNumber> numbers;
        for (const Caller& caller : callers)
            if (caller.number != 0)
                numbers.push_back(caller.number);
        std::vector<std::wstring> told;
        for (const auto& [id, text] : ui.All()) {
            if (id == Notification::UploadEnded)
                told.push_back(L"upload " + text);
            else if (id == Notification::DownloadEnded)
                told.push_back(L"download " + text);
            else if ((id == Notification::RequestFailed || id == Notification::RequestEnded) &&
                     std::ranges::count(numbers, ParseRequestNumber(text).value_or(0)) > 0)
                told.push_back(::Told(id, *ParseRequestNumber(text)));
        }
        return told;
    }

    /// What a caller is told of a request that ended so.
    static std::vector<std::wstring> TheEndOf(const Caller& caller, bool failed)
    {
        if (caller.ask == Ask::Upload || caller.ask == Ask::Download)
            return {std::wstring(caller.ask == Ask::Upload ? L"upload " : L"download ") +
                    (failed ? L"Error" : L"Success")};
        std::vector<std::wstring> told;
        if (failed)
            told.push_back(::Told(Notification::RequestFailed, caller.number));
        told.push_back(::Told(Notification::RequestEnded, caller.number));
        return told;
    }

    std::vector<double> LimitsSent() const
    {
        std::vector<double> sent;
        for (const testbed::VariableWrite& write : device.Writes())
            if (write.id == kLimit)
                sent.push_back(write.value);
        return sent;
    }

    /// The limit in the data set as the frame stores it now.
    double StoredLimit()
    {
        const testbed::CFrame reloaded({.dataSet = frame.Save()});
        long kind = 0;
        const std::wstring stored = testbed::XmlValue(
            reloaded.AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Configuration, kLimit, &kind),
            L"/ControlData/@value");
        return std::stod(stored);
    }

    bool TransfersEnded(std::size_t count)
    {
        return testbed::PumpUntil([&] {
            return ui.Texts(Notification::UploadEnded).size() + ui.Texts(Notification::DownloadEnded).size() >= count;
        });
    }

    /// The fault that ends the earlier request as a staging has it, on the first command that carries the limit.
    void Inject(Ask earlier, End end)
    {
        if (end != End::RefusedBusy && end != End::FailedOnTheLine)
            return;
        const bool list = earlier == Ask::List || earlier == Ask::ListNamingTheValue || earlier == Ask::KeptList;
        testbed::Fault fault{.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy};
        if (end == End::FailedOnTheLine)
            fault = {.kind = FaultKind::Abort};
        if (earlier == Ask::Upload)
            fault.skip = 1; // its identity check goes
        else if (list)
            fault.command = kWriteList, fault.variable = kLimit;
        else
            fault.command = kWriteLimit;
        device.Inject(fault);
    }

    /// Whether what the callers were told, in order, is the end of the one that is told first, then the other's.
    void ExpectTold(const Caller& earlier, bool earlierFailed, const Caller& later, bool laterFailed,
                    bool laterGoesFirst) const
    {
        std::vector<std::wstring> first = TheEndOf(earlier, earlierFailed);
        std::vector<std::wstring> second = TheEndOf(later, laterFailed);
        if (laterGoesFirst)
            std::swap(first, second);
        first.insert(first.end(), second.begin(), second.end());
        EXPECT_EQ(Told({earlier, later}), first);
    }

    /// At rest: the limits that the positioner took, in order, what it and the model hold, and what the data set holds
    /// and a save stores.
    void ExpectAtRest(const std::vector<double>& sent, double positioners, double dataSets)
    {
        EXPECT_THAT(LimitsSent(), ElementsAreArray(sent));
        EXPECT_EQ(device.Get(kLimit), positioners);
        EXPECT_EQ(ModelNumber(kLimit), positioners) << "the model holds what the positioner holds";
        EXPECT_EQ(ModelNumber(kLimit, Memory::Configuration), dataSets);
        EXPECT_EQ(StoredLimit(), dataSets);
    }
};

class WhatSharesAValue : public SharedValues, public WithParamInterface<Staging> {};

TEST_P(WhatSharesAValue, TakesEffectInTheOrderAsked)
{
    const Staging& test = GetParam();
    Inject(test.earlier, test.end);
    HoldWorker();
    const Caller earlier = Make(test.earlier);
    const Caller later = Make(test.later);
    if (test.end == End::DroppedByTheFrame) {
        ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
    }
    ReleaseWorker();
    Settle();
    const std::size_t transfers = (test.earlier == Ask::Upload || test.earlier == Ask::Download) +
                                  (test.later == Ask::Upload || test.later == Ask::Download);
    ASSERT_TRUE(TransfersEnded(transfers));

    ExpectAtRest(test.sent, test.positioners, test.dataSets);
    ExpectTold(earlier, test.end != End::Taken, later, false, test.laterGoesFirst);
}

INSTANTIATE_TEST_SUITE_P(Requests, WhatSharesAValue, ValuesIn(kStagings),
                         [](const TestParamInfo<Staging>& info) { return std::string(info.param.name); });

// A window puts the low alert without asking for its write; a list names the low alert with a value of its own; then a
// single write of the high alert, whose command takes the low alert along, waits behind the list: the list gives the
// positioner its value, and the single write then carries the window's put, the low alert asked last.
TEST_F(WhatSharesAValue, AListGoesBeforeASingleWriteWhoseCommandTakesItsValueAlong)
{
    constexpr unsigned kWriteAlerts = 173;
    HoldWorker();
    Put(Param::POSA_Trvl_Low_Alert, L"60");
    const RequestNumber list = Numbered(
        RequestType::WriteList, CParameterListBuilder().AddParameter(Param::POSA_Trvl_Low_Alert, L"50").GetXml());
    Put(Param::POSA_Trvl_High_Alert, L"80");
    const RequestNumber single = Numbered(RequestType::WriteParameter, std::to_wstring(Param::POSA_Trvl_High_Alert));
    ReleaseWorker();
    Settle();

    std::vector<double> lows;
    for (const testbed::VariableWrite& write : device.Writes())
        if (write.id == Param::POSA_Trvl_Low_Alert)
            lows.push_back(write.value);
    EXPECT_THAT(lows, ElementsAre(50, 60));
    std::vector<unsigned> writes = Commands();
    std::erase(writes, kReadList);
    EXPECT_THAT(writes, ElementsAre(kWriteList, kWriteAlerts));
    EXPECT_EQ(device.Get(Param::POSA_Trvl_High_Alert), 80);
    EXPECT_EQ(ModelNumber(Param::POSA_Trvl_Low_Alert), device.Get(Param::POSA_Trvl_Low_Alert));
    EXPECT_EQ(ModelNumber(Param::POSA_Trvl_High_Alert), 80);
    EXPECT_THAT(Ends({list, single}),
                ElementsAre(::Told(Notification::RequestEnded, list), ::Told(Notification::RequestEnded, single)));
}

/// What the earlier request, a kept write of kKept, ends as, once it goes; and the later one's end.
constexpr double kKept = 4;

struct Unsent {
    const char* name;
    Ask earlier; ///< a kept write
    End end;
    Ask later;
    /// The device answers its identity check again as the later one is asked; else only once that has ended.
    bool answers;
    bool laterGoesFirst;
    std::vector<double> sent;
    double positioners;
    double dataSets;
    bool laterFails = false;
};

void PrintTo(const Unsent& staging, std::ostream* out)
{
    *out << staging.name;
}

constexpr bool kAnswers = true;
constexpr bool kStillBusy = false;

const Unsent kUnsent[] = {
    {"AKeptWriteThenASingleWrite",
     Ask::KeptWrite,
     End::Taken,
     Ask::SingleWrite,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"AKeptWriteThenAList",
     Ask::KeptWrite,
     End::Taken,
     Ask::List,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"AKeptWriteThenAKeptWrite",
     Ask::KeptWrite,
     End::Taken,
     Ask::KeptWrite,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"AKeptWriteThenADownload",
     Ask::KeptWrite,
     End::Taken,
     Ask::Download,
     kAnswers,
     false,
     {kKept, kDataSets},
     kDataSets,
     kDataSets},
    {"AKeptWriteThenAnUpload", Ask::KeptWrite, End::Taken, Ask::Upload, kAnswers, false, {kKept}, kKept, kKept},
    {"AKeptWriteThenACommit", Ask::KeptWrite, End::Taken, Ask::Commit, kStillBusy, true, {kKept}, kKept, kEdited},
    {"AKeptWriteThenAnAuditEvent",
     Ask::KeptWrite,
     End::Taken,
     Ask::AuditEvent,
     kStillBusy,
     true,
     {kKept},
     kKept,
     kDataSets},
    {"AKeptListThenAListNamingTheValue",
     Ask::KeptList,
     End::Taken,
     Ask::ListNamingTheValue,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"AKeptListThenAKeptList",
     Ask::KeptList,
     End::Taken,
     Ask::KeptList,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"SeveralKeptValuesThenASingleWrite",
     Ask::KeptSeveralValues,
     End::Taken,
     Ask::SingleWrite,
     kAnswers,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
    {"SeveralKeptValuesThenAnUpload",
     Ask::KeptSeveralValues,
     End::Taken,
     Ask::Upload,
     kAnswers,
     false,
     {kKept},
     kKept,
     kKept},
    {"AKeptWriteRefusedBusyThenASingleWrite",
     Ask::KeptWrite,
     End::RefusedBusy,
     Ask::SingleWrite,
     kAnswers,
     false,
     {kWindows},
     kWindows,
     kDataSets},
    {"AKeptListFailedOnTheLineThenADownload",
     Ask::KeptList,
     End::FailedOnTheLine,
     Ask::Download,
     kAnswers,
     false,
     {kDataSets},
     kDataSets,
     kDataSets},
    {"AKeptWriteThenASingleWriteWhileTheDeviceIsSilent",
     Ask::KeptWrite,
     End::Taken,
     Ask::SingleWrite,
     kStillBusy,
     true,
     {kKept},
     kKept,
     kDataSets,
     true},
    {"AKeptWriteThenADownloadWhileTheDeviceIsSilent",
     Ask::KeptWrite,
     End::Taken,
     Ask::Download,
     kStillBusy,
     true,
     {kKept},
     kKept,
     kDataSets,
     true},
    {"AKeptWriteThenAKeptListWhileTheDeviceIsSilent",
     Ask::KeptWrite,
     End::Taken,
     Ask::KeptList,
     kStillBusy,
     false,
     {kKept, kWindows},
     kWindows,
     kDataSets},
};

/// A kept write of kKept, asked on a new connection on which the device answers its identity check busy: it waits,
/// not ended, for the device to tell who it is.
class AKeptWriteThatMetNoVerdict : public SharedValues {
protected:
    Caller MeetNoVerdict(Ask kept)
    {
        EXPECT_TRUE(frame.Disconnect());
        EXPECT_TRUE(frame.Connect(channel));
        BusyIdentity();
        ClearRecords();
        // A read connects, and the DTM's own read of the tag, asked as it comes online, meets the busy check too.
        EXPECT_TRUE(RequestRead({Param::CmdAdc12CntRange}));
        EXPECT_TRUE(testbed::PumpUntil([&] { return std::ranges::count(Commands(), 0U) >= 2; }));
        Settle();
        ClearRecords();
        const Caller earlier = Make(kept, kKept);
        Settle();
        EXPECT_THAT(Commands(), ElementsAre(0U)) << "it asked the device who it is, and sent nothing";
        EXPECT_THAT(Told({earlier}), IsEmpty()) << "it has not ended";
        return earlier;
    }

    void BusyIdentity()
    {
        device.Inject({.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .command = 0,
                       .count = testbed::Fault::kAlways});
    }

    /// The device answers again, and a read asks it who it is.
    void Answer()
    {
        device.ClearFaults();
        ASSERT_TRUE(RequestRead({Param::CmdAdc12CntRange}));
        Settle();
    }
};

class AKeptWriteThatMetNoVerdictThenAnother : public AKeptWriteThatMetNoVerdict, public WithParamInterface<Unsent> {};

TEST_P(AKeptWriteThatMetNoVerdictThenAnother, TakeEffectInTheOrderAsked)
{
    const Unsent& test = GetParam();
    const Caller earlier = MeetNoVerdict(test.earlier);
    if (test.answers) {
        device.ClearFaults();
        Inject(test.earlier, test.end);
    }
    const Caller later = Make(test.later);
    Settle();
    if (!test.answers)
        Answer();
    const std::size_t transfers = test.later == Ask::Upload || test.later == Ask::Download;
    ASSERT_TRUE(TransfersEnded(transfers));
    Settle();

    ExpectAtRest(test.sent, test.positioners, test.dataSets);
    ExpectTold(earlier, test.end != End::Taken, later, test.laterFails, test.laterGoesFirst);
}

INSTANTIATE_TEST_SUITE_P(Requests, AKeptWriteThatMetNoVerdictThenAnother, ValuesIn(kUnsent),
                         [](const TestParamInfo<Unsent>& info) { return std::string(info.param.name); });

// The frame takes the channel back while the device still answers busy; what is asked on the next connection, on which
// it answers, goes after the kept write.
TEST_F(AKeptWriteThatMetNoVerdict, GoesOnTheNextConnectionBeforeWhatIsAskedThere)
{
    const Caller earlier = MeetNoVerdict(Ask::KeptWrite);
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_EQ(device.Get(kLimit), kPositioners);
    device.ClearFaults();
    ASSERT_TRUE(frame.Connect(channel));
    const Caller later = Make(Ask::SingleWrite);
    Settle();

    ExpectAtRest({kKept, kWindows}, kWindows, kDataSets);
    ExpectTold(earlier, false, later, false, false);
}

// Nobody carries out what still waits for the device once the DTM ends: its window is told that it failed and ended.
TEST_F(AKeptWriteThatMetNoVerdict, FailsAndEndsAtTheDtmsEnd)
{
    const Caller earlier = MeetNoVerdict(Ask::KeptList);
    ASSERT_TRUE(frame.Close());
    EXPECT_TRUE(testbed::PumpUntil([&] { return Told({earlier}) == TheEndOf(earlier, true); }))
        << testing::PrintToString(Told({earlier}));
    EXPECT_EQ(device.Get(kLimit), kPositioners);
    EXPECT_THAT(LimitsSent(), IsEmpty());
}

} // namespace
