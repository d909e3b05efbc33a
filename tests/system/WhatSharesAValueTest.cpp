// A single write and a download go before the requests that wait, but only as far as the first one that shares a value
// with them: a parameter that both send, or that one sends and the other stores, or the data set. Whatever shares a
// value takes effect in the order asked, whichever way the earlier request ends; whatever shares none is overtaken.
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
    Read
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

class WhatSharesAValue : public ConnectedDtm, public WithParamInterface<Staging> {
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

    Caller Make(Ask ask)
    {
        const std::wstring single = std::to_wstring(kLimit);
        const std::wstring value = Number(kWindows);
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

    void Put(ParameterId id, const std::wstring& value)
    {
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, id, value), L"");
    }

    RequestNumber NumberedIn(MemoryId memory, RequestType type, const std::wstring& argument = L"")
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
        EXPECT_NE(number, 0U);
        EXPECT_TRUE(Request(type, NumberedArgument(number, argument), memory));
        return number;
    }

    static std::wstring Number(double value) { return std::to_wstring(static_cast<int>(value)); }

    /// The fault that ends the earlier request as the staging has it.
    void Inject(const Staging& staging)
    {
        const bool list = staging.earlier == Ask::List || staging.earlier == Ask::ListNamingTheValue;
        testbed::Fault fault{.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy};
        if (staging.end == End::FailedOnTheLine)
            fault = {.kind = FaultKind::Abort};
        if (staging.earlier == Ask::Upload)
            fault.skip = 1; // its identity check goes
        else if (list)
            fault.command = kWriteList, fault.variable = kLimit;
        else
            fault.command = kWriteLimit;
        device.Inject(fault);
    }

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
};

TEST_P(WhatSharesAValue, TakesEffectInTheOrderAsked)
{
    const Staging& test = GetParam();
    if (test.end == End::RefusedBusy || test.end == End::FailedOnTheLine)
        Inject(test);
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

    EXPECT_THAT(LimitsSent(), ElementsAreArray(test.sent));
    EXPECT_EQ(device.Get(kLimit), test.positioners);
    EXPECT_EQ(ModelNumber(kLimit), test.positioners) << "the model holds what the positioner holds";
    EXPECT_EQ(ModelNumber(kLimit, Memory::Configuration), test.dataSets);
    EXPECT_EQ(StoredLimit(), test.dataSets);

    std::vector<std::wstring> first = TheEndOf(earlier, test.end != End::Taken);
    std::vector<std::wstring> second = TheEndOf(later, false);
    if (test.laterGoesFirst)
        std::swap(first, second);
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(Told({earlier, later}), first);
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

} // namespace
