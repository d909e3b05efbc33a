// Of two writes of one parameter, the one asked for last gives the positioner its value: a single write goes before the
// requests that wait only as far as one that sends a value that it sends, so the earlier write carries its own value
// first and the later one follows. Both end as done, and the model holds what the positioner holds. Where the later
// write does not give the positioner its value after all (refused, failed on the line, dropped or flushed), the
// positioner keeps the earlier one's, and nobody is told "done" for a value that never went.
#include "common/CParameterListBuilder.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
/// The tag's own write command, which a single write of it sends.
constexpr unsigned kWriteTag = 18;

/// The earlier of the two writes, which waits behind a read on its way. A list leaves the value to the model, where its
/// window put it, or names it as a page's put-and-write does.
enum class Earlier { List, ListNamingTheValue, SingleWrite, KeptSingleWrite };

void PrintTo(Earlier earlier, std::ostream* out)
{
    constexpr const char* kNames[] = {"a list", "a list naming the value", "a single write", "a kept write"};
    *out << kNames[static_cast<std::size_t>(earlier)];
}

class TwoWritesOfTheTag : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.SetText(Param::tag, L"POSITION");
        GoOnline();
    }

    void Put(const std::wstring& value)
    {
        com::Bstr answer;
        ASSERT_EQ(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, Param::tag, com::Bstr(value),
                                                                       answer.Out()),
                  S_OK);
        ASSERT_EQ(answer.Str(), L"");
        m_put = value;
    }

    /// Of the value that was put last.
    RequestNumber WriteOfTheWindow(Earlier kind)
    {
        switch (kind) {
        case Earlier::List:
            return Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(Param::tag, L"").GetXml());
        case Earlier::ListNamingTheValue:
            return Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(Param::tag, m_put).GetXml());
        case Earlier::SingleWrite: return Numbered(RequestType::WriteParameter, std::to_wstring(Param::tag));
        case Earlier::KeptSingleWrite: break;
        }
        return Numbered(RequestType::KeptWriteParameter, std::to_wstring(Param::tag));
    }

    /// The tags that the positioner was written, in order.
    std::vector<std::wstring> WrittenTags() const
    {
        std::vector<std::wstring> tags;
        for (const testbed::VariableWrite& write : device.Writes()) {
            if (write.id == Param::tag)
                tags.push_back(write.text.substr(0, write.text.find_last_not_of(L' ') + 1));
        }
        return tags;
    }

    /// The commands that the positioner was sent, but reads of lists.
    std::vector<unsigned> Writes() const
    {
        std::vector<unsigned> writes = Commands();
        std::erase(writes, kReadList);
        return writes;
    }

private:
    std::wstring m_put;
};

class TheWriteAskedLast : public TwoWritesOfTheTag, public WithParamInterface<Earlier> {};

TEST_P(TheWriteAskedLast, GivesThePositionerItsValue)
{
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(GetParam());
    Put(L"LATER");
    const RequestNumber later = WriteOfTheWindow(Earlier::SingleWrite);
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Writes(), ElementsAre(GetParam() == Earlier::List ? kWriteList : kWriteTag, kWriteTag))
        << "the later write waits behind the earlier one";
    EXPECT_THAT(WrittenTags(), ElementsAre(L"EARLIER", L"LATER")) << "each sends what was put for it";
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"LATER"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"LATER"));
    EXPECT_THAT(Ends({earlier, later}),
                ElementsAre(Told(Notification::RequestEnded, earlier), Told(Notification::RequestEnded, later)));
}

INSTANTIATE_TEST_SUITE_P(Writes, TheWriteAskedLast, Values(Earlier::List, Earlier::SingleWrite),
                         [](const TestParamInfo<Earlier>& info) {
                             return std::string(info.param == Earlier::List ? "OverAWaitingList"
                                                                            : "OverAWaitingSingleWrite");
                         });

/// What becomes of the later write, which waits behind the earlier one: it goes, or the frame or the release's flush
/// takes it out of the queue.
enum class LaterWrite { Goes, DroppedByTheFrame, FlushedAtTheRelease };

struct Overtaking {
    const char* name;
    Earlier earlier;
    LaterWrite later;
    std::optional<testbed::Fault> fault; ///< of the later write's command, which fails it
};

constexpr testbed::Fault Refusal(std::uint8_t code)
{
    return {.kind = FaultKind::ResponseCode, .value = code, .command = kWriteTag};
}

const Overtaking kOvertakings[] = {
    {"TakenOverAKeptWrite", Earlier::KeptSingleWrite, LaterWrite::Goes, {}},
    {"RefusedAsWriteProtectedOverASingleWrite", Earlier::SingleWrite, LaterWrite::Goes,
     Refusal(testbed::ResponseCode::kWriteProtected)},
    {"RefusedAsBusyOverAList", Earlier::List, LaterWrite::Goes, Refusal(testbed::ResponseCode::kBusy)},
    {"FailedOnTheLineOverAListNamingTheValue", Earlier::ListNamingTheValue, LaterWrite::Goes,
     testbed::Fault{.kind = FaultKind::Abort, .command = kWriteTag}},
    {"DroppedByTheFrameOverAList", Earlier::List, LaterWrite::DroppedByTheFrame, {}},
    {"FlushedAtTheReleaseOverAKeptWrite", Earlier::KeptSingleWrite, LaterWrite::FlushedAtTheRelease, {}},
};

void PrintTo(const Overtaking& overtaking, std::ostream* out)
{
    *out << overtaking.name;
}

/// The earlier write is the first window's, the later one a second window's.
class AnOvertakingWrite : public TwoWritesOfTheTag {
protected:
    RequestNumber SingleWriteOfTheSecondWindow()
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), second.InvokeId());
        EXPECT_NE(number, 0U);
        EXPECT_TRUE(Request(RequestType::WriteParameter, NumberedArgument(number, std::to_wstring(Param::tag))));
        return number;
    }

    std::vector<std::wstring> EndsInTheSecondWindow(RequestNumber request) const
    {
        EXPECT_TRUE(second.AwaitNotifications());
        return EndsIn(second.All(), {request});
    }

    /// What a window is told of its request's end: that it failed, if it did, and that it ended.
    static std::vector<std::wstring> TheEndOf(RequestNumber request, bool failed)
    {
        std::vector<std::wstring> told;
        if (failed)
            told.push_back(Told(Notification::RequestFailed, request));
        told.push_back(Told(Notification::RequestEnded, request));
        return told;
    }

    testbed::CNotificationRecorder second{frame, false};
};

class AnOvertakingWriteThatEnds : public AnOvertakingWrite, public WithParamInterface<Overtaking> {
protected:
    /// Lets the worker go on, with the later write taken out of the queue first where it is to be dropped.
    void GoOn(LaterWrite later)
    {
        if (later == LaterWrite::DroppedByTheFrame) {
            ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
        } else if (later == LaterWrite::FlushedAtTheRelease) {
            ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
            ReleaseWorker();
            ASSERT_TRUE(frame.WaitFor(testbed::EventKind::PreparedToReleaseCommunication));
            ReceiveNotifications();
            return;
        }
        ReleaseWorker();
        Settle();
    }
};

// The positioner ends with the value of the write asked last that reached it: the later one's where it was taken, else
// the earlier one's, which it carried first.
TEST_P(AnOvertakingWriteThatEnds, LeavesThePositionerWithAValueThatAWriteToldDoneAskedFor)
{
    const Overtaking& test = GetParam();
    const bool taken = test.later == LaterWrite::Goes && !test.fault;
    if (test.fault) {
        // The earlier write goes first; a single one with the same command.
        testbed::Fault fault = *test.fault;
        fault.skip = test.earlier == Earlier::SingleWrite || test.earlier == Earlier::KeptSingleWrite;
        device.Inject(fault);
    }
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(test.earlier);
    Put(L"LATER");
    const RequestNumber later = SingleWriteOfTheSecondWindow();
    GoOn(test.later);

    const wchar_t* const held = taken ? L"LATER" : L"EARLIER";
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(held));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(held));
    std::vector<std::wstring> written{L"EARLIER"};
    if (taken)
        written.push_back(L"LATER");
    EXPECT_EQ(WrittenTags(), written) << "nothing else reached the positioner";
    EXPECT_EQ(Ends({earlier, later}), TheEndOf(earlier, false));
    EXPECT_EQ(EndsInTheSecondWindow(later), TheEndOf(later, !taken));
}

INSTANTIATE_TEST_SUITE_P(Writes, AnOvertakingWriteThatEnds, ValuesIn(kOvertakings),
                         [](const TestParamInfo<Overtaking>& info) { return std::string(info.param.name); });

// Two later writes wait behind the earlier one, a list, and the positioner refuses one of them: it ends with the value
// of the one asked last that it took.
struct TwoLater {
    const char* name;
    int refused; ///< of the commands 18, counted from 0: the middle one goes first
    const wchar_t* held;
};

class TwoOvertakingWrites : public AnOvertakingWrite, public WithParamInterface<TwoLater> {};

TEST_P(TwoOvertakingWrites, OfWhichOneIsRefusedLeaveTheValueOfTheOther)
{
    const TwoLater& test = GetParam();
    device.Inject({.kind = FaultKind::ResponseCode,
                   .value = testbed::ResponseCode::kBusy,
                   .command = kWriteTag,
                   .skip = test.refused});
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(Earlier::List);
    Put(L"MIDDLE");
    const RequestNumber middle = WriteOfTheWindow(Earlier::SingleWrite);
    Put(L"LATER");
    const RequestNumber later = SingleWriteOfTheSecondWindow();
    ReleaseWorker();
    Settle();

    EXPECT_THAT(WrittenTags(), ElementsAre(L"EARLIER", test.held)) << "the earlier list, then the one taken";
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(test.held));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(test.held));
    std::vector<std::wstring> ends{Told(Notification::RequestEnded, earlier)};
    const std::vector<std::wstring> middles = TheEndOf(middle, test.refused == 0);
    ends.insert(ends.end(), middles.begin(), middles.end());
    EXPECT_EQ(Ends({earlier, middle}), ends);
    EXPECT_EQ(EndsInTheSecondWindow(later), TheEndOf(later, test.refused == 1));
}

INSTANTIATE_TEST_SUITE_P(Writes, TwoOvertakingWrites,
                         Values(TwoLater{"TheLastRefused", 1, L"MIDDLE"}, TwoLater{"TheMiddleRefused", 0, L"LATER"}),
                         [](const TestParamInfo<TwoLater>& info) { return std::string(info.param.name); });

// A window puts a tag, a list asked next names a tag of its own, then the window asks for its single write, which waits
// behind the list. The list holds the window's put only to take it back, and the single write carries it: the
// positioner ends with the tag asked last where it took it, else with the list's, and nobody is told "done" for a tag
// that never went.
struct AListOfItsOwn {
    const char* name;
    std::optional<testbed::Fault> fault;
    const wchar_t* held;
    bool ofTheSecondWindow; ///< the window that puts and asks for the single write; the list is the first one's
};

void PrintTo(const AListOfItsOwn& test, std::ostream* out)
{
    *out << test.name;
}

class AListNamingItsOwnTag : public AnOvertakingWrite, public WithParamInterface<AListOfItsOwn> {};

TEST_P(AListNamingItsOwnTag, LeavesTheWindowsPutToTheSingleWriteAskedAfterIt)
{
    const AListOfItsOwn& test = GetParam();
    if (test.fault)
        device.Inject(*test.fault);
    HoldWorker();
    Put(L"TYPED");
    const RequestNumber list =
        Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(Param::tag, L"LISTED").GetXml());
    const RequestNumber single =
        test.ofTheSecondWindow ? SingleWriteOfTheSecondWindow() : WriteOfTheWindow(Earlier::SingleWrite);
    ReleaseWorker();
    Settle();

    EXPECT_THAT(device.GetText(Param::tag), StartsWith(test.held));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(test.held));
    std::vector<std::wstring> written{L"LISTED"};
    if (!test.fault)
        written.push_back(L"TYPED");
    EXPECT_EQ(WrittenTags(), written) << "the list, then the single write where it was taken";
    std::vector<std::wstring> ends{Told(Notification::RequestEnded, list)};
    const std::vector<std::wstring> singles = TheEndOf(single, test.fault.has_value());
    if (test.ofTheSecondWindow)
        EXPECT_EQ(EndsInTheSecondWindow(single), singles);
    else
        ends.insert(ends.end(), singles.begin(), singles.end());
    EXPECT_EQ(Ends({list, single}), ends);
}

INSTANTIATE_TEST_SUITE_P(Writes, AListNamingItsOwnTag,
                         Values(AListOfItsOwn{"TheSingleWriteTaken", {}, L"TYPED", false},
                                AListOfItsOwn{"TheSingleWriteRefused", Refusal(testbed::ResponseCode::kBusy), L"LISTED",
                                              false},
                                AListOfItsOwn{"TheSecondWindowsSingleWriteTaken", {}, L"TYPED", true}),
                         [](const TestParamInfo<AListOfItsOwn>& info) { return std::string(info.param.name); });

// A single write of the tag waits behind a list that names a descriptor of its own: the single write's command takes
// the descriptor along as the positioner holds it, which is the list's once the list has gone.
TEST_F(AnOvertakingWrite, OfTheTagWaitsForAListOfTheDescriptorThatItsCommandTakesAlong)
{
    HoldWorker();
    const RequestNumber list =
        Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(Param::descriptor, L"LISTED").GetXml());
    Put(L"LATER");
    const RequestNumber single = WriteOfTheWindow(Earlier::SingleWrite);
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Writes(), ElementsAre(kWriteList, kWriteTag)) << "the list went first";
    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(L"LISTED"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"LATER"));
    EXPECT_THAT(Ends({list, single}),
                ElementsAre(Told(Notification::RequestEnded, list), Told(Notification::RequestEnded, single)));
}

// While the later write is on its way, the frame's thread puts another tag, for a write still to come, and the
// positioner refuses the later write. The positioner keeps the earlier write's value, and the put stays in the model
// for the write to come.
TEST_F(AnOvertakingWrite, ThatIsRefusedLeavesAPutMadeOnItsWayForItsOwnWrite)
{
    device.Inject(
        {.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag, .skip = 1});
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(Earlier::SingleWrite);
    Put(L"LATER");
    static_cast<void>(SingleWriteOfTheSecondWindow());
    bool putSince = false;
    int tagWrites = 0;
    channel->script.alterExchange = [&](const testbed::Exchange& exchange) {
        if (exchange.command != kWriteTag || ++tagWrites != 2)
            return;
        putSince = true;
        Put(L"SINCE");
    };
    ReleaseWorker();
    Settle();
    channel->script.alterExchange = {};

    ASSERT_TRUE(putSince) << "the later write went";
    EXPECT_THAT(WrittenTags(), ElementsAre(L"EARLIER"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"EARLIER"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"SINCE"));
    EXPECT_THAT(Ends({earlier}), ElementsAre(Told(Notification::RequestEnded, earlier)));

    WriteOfTheWindow(Earlier::SingleWrite);
    Settle();
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"SINCE"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"SINCE"));
}

// The positioner takes the earlier write's tag but answers with none of its bytes, then refuses the later write: the
// earlier write fails as any write with a short answer does, and the model holds what the positioner took, which the
// later write's end puts back.
TEST_F(AnOvertakingWrite, ThatIsRefusedLeavesTheModelAtTheEarlierValueThatAShortAnswerLeftOut)
{
    device.Inject({.kind = FaultKind::ShortAnswer, .value = 0, .command = kWriteTag});
    device.Inject(
        {.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag, .skip = 1});
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(Earlier::SingleWrite);
    Put(L"LATER");
    static_cast<void>(SingleWriteOfTheSecondWindow());
    ReleaseWorker();
    Settle();

    EXPECT_THAT(WrittenTags(), ElementsAre(L"EARLIER"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"EARLIER"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"EARLIER"));
    EXPECT_EQ(Ends({earlier}), TheEndOf(earlier, true));
}

} // namespace
