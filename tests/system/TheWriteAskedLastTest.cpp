// Of two writes of one parameter, the one asked for last gives the positioner its value, whichever goes first: a single
// write goes to the head of the queue, before a write asked for earlier that still waits, which then no longer carries
// the value. Both end as done, and the model holds what the positioner holds.
#include "common/CParameterListBuilder.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;

constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
/// The tag's own write command, which a single write of it sends.
constexpr unsigned kWriteTag = 18;

/// The earlier of the two writes, which waits behind a read on its way.
enum class Earlier { List, SingleWrite };

void PrintTo(Earlier earlier, std::ostream* out)
{
    *out << (earlier == Earlier::List ? "a list" : "a single write");
}

class TheWriteAskedLast : public ConnectedDtm, public WithParamInterface<Earlier> {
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
    }

    RequestNumber WriteOfTheWindow(Earlier kind)
    {
        return kind == Earlier::List
                   ? Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(Param::tag, L"").GetXml())
                   : Numbered(RequestType::WriteParameter, std::to_wstring(Param::tag));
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
};

TEST_P(TheWriteAskedLast, GivesThePositionerItsValue)
{
    HoldWorker();
    Put(L"EARLIER");
    const RequestNumber earlier = WriteOfTheWindow(GetParam());
    Put(L"LATER");
    const RequestNumber later = WriteOfTheWindow(Earlier::SingleWrite);
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Writes(), ElementsAre(kWriteTag, GetParam() == Earlier::List ? kWriteList : kWriteTag))
        << "the later write goes first";
    EXPECT_THAT(WrittenTags(), ElementsAre(L"LATER", L"LATER"))
        << "the earlier write sends what the positioner took from the later one";
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"LATER"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"LATER"));
    EXPECT_THAT(Ends({earlier, later}),
                ElementsAre(Told(Notification::RequestEnded, later), Told(Notification::RequestEnded, earlier)));
}

INSTANTIATE_TEST_SUITE_P(Writes, TheWriteAskedLast, Values(Earlier::List, Earlier::SingleWrite),
                         [](const TestParamInfo<Earlier>& info) {
                             return std::string(info.param == Earlier::List ? "OverAWaitingList"
                                                                            : "OverAWaitingSingleWrite");
                         });

} // namespace
