// Whichever way a write ends, what it did not give the positioner is out of the model: a write dropped from the queue
// by the frame or flushed at a release never went, and one that fails has put back its values before the frame or a
// window hears of the failure. What the DTM counts a write as giving is what it writes.
#include "common/ItemName.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::EventKind;
using testbed::FaultKind;

constexpr unsigned kTagCommand = 18;

class WhatAWriteLeaves : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.SetText(Param::tag, L"POSITION");
        GoOnline();
    }

    void Put(ParameterId id, const std::wstring& value)
    {
        com::Bstr answer;
        ASSERT_EQ(
            frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, id, com::Bstr(value), answer.Out()),
            S_OK);
        ASSERT_EQ(answer.Str(), L"");
    }

    bool WriteOf(ParameterId id) { return Request(RequestType::WriteParameter, std::to_wstring(id)); }

    bool SentTagCommand() const { return std::ranges::count(Commands(), kTagCommand) != 0; }
};

/// How a write that waits in the queue is taken out of it before it goes.
enum class Drop { ByTheFrame, AtTheRelease };

class AWriteThatNeverGoes : public WhatAWriteLeaves, public WithParamInterface<Drop> {};

TEST_P(AWriteThatNeverGoes, LeavesThePositionersValueInTheModel)
{
    HoldWorker();
    Put(Param::tag, L"NOTSENT");
    ASSERT_TRUE(WriteOf(Param::tag));
    if (GetParam() == Drop::ByTheFrame) {
        ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
        ReleaseWorker();
        Settle();
    } else {
        ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
        ReleaseWorker();
        ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
    }

    EXPECT_FALSE(SentTagCommand());
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"POSITION"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"POSITION"));
}

INSTANTIATE_TEST_SUITE_P(Writes, AWriteThatNeverGoes, Values(Drop::ByTheFrame, Drop::AtTheRelease),
                         [](const TestParamInfo<Drop>& info) {
                             return std::string(info.param == Drop::ByTheFrame ? "DroppedByTheFrame"
                                                                               : "FlushedAtTheRelease");
                         });

// The exchange of a window's tag fails: the DTM tells the frame of it, and the frame, on its own thread, reads the
// model at that moment. The window's tag is out of the model by then.
TEST_F(WhatAWriteLeaves, AFailedCommandIsPutBackBeforeTheFrameIsTold)
{
    std::optional<std::wstring> seen;
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind == EventKind::ErrorMessage && !seen)
            seen = ModelValue(Param::tag);
    };
    device.Inject({.kind = FaultKind::CommunicationError, .command = kTagCommand});
    Put(Param::tag, L"REFUSED");
    ASSERT_TRUE(WriteOf(Param::tag));
    Settle();
    frame.Script().onEvent = nullptr;

    ASSERT_TRUE(seen) << "the frame was told of the failed exchange";
    EXPECT_THAT(*seen, StartsWith(L"POSITION"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"POSITION"));
}

// The frame sends a document of several values whose element is not a `Parameter`: it writes nothing, so it chooses
// nothing either, and the window's put of the tag stays the window's, which its own write then carries.
TEST_F(WhatAWriteLeaves, ADocumentOfSeveralValuesCountsOnlyWhatItWrites)
{
    Put(Param::tag, L"WINDOW");
    ASSERT_TRUE(Request(RequestType::KeptWriteSeveralValues, L"<WriteSeveralParameterValues><Value id='" +
                                                                 std::to_wstring(Param::tag) +
                                                                 L"'/></WriteSeveralParameterValues>"));
    ASSERT_TRUE(WriteOf(Param::tag));
    Settle();

    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"WINDOW"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"WINDOW"));
}

} // namespace
