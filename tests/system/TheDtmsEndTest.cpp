// The frame ends the DTM while the DTM holds the frame's data set, or is asking for it: inside the frame's answer to a
// lock or a save, or with a lock that a window took and never gave back. An end asked inside such an answer is refused,
// as one of a busy DTM is, since the work that asked could give its lock back only after it; whatever the DTM holds is
// given back before the frame hears that the DTM is ready to go, and the frame holds no lock of a DTM that has gone.
// And the frame ends the DTM right after a commit that the worker has not yet taken in: what was committed is in the
// data set that the frame is asked to store before the end is answered. A channel that the frame sets inside the end
// is refused, so that an end that has begun goes through.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestType.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CPositionerChannel.h"
#include "tests/support/CWatchdog.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace {

using namespace testing;
using testbed::CFrame;
using testbed::EventKind;

constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};
constexpr wchar_t kTag[] = L"//DtmDevice/@fdt:tag";
constexpr double kCommitted = 1234;

class TheDtmsEnd;

/// What takes the data set, and inside the frame's answer to which of its calls the frame ends the DTM; none: after
/// the call has returned.
struct Ending {
    const char* name;
    void (TheDtmsEnd::*take)();
    std::optional<EventKind> inside;
};

class TheDtmsEnd : public TestWithParam<Ending> {
public:
    // A configuration page's Apply: a value set in the data set, and the edit committed.
    void Commit()
    {
        AskToCommit();
        ASSERT_TRUE(testbed::PumpUntil([&] { return frame->Count(EventKind::UnlockDataSet) > 0; }));
    }

    // The same, without waiting for the worker to take the commit in.
    void AskToCommit()
    {
        ASSERT_EQ(frame->AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn,
                                 std::to_wstring(kCommitted)),
                  L"");
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::CommitEditSession), L""));
    }

    // A request with which the worker asks the frame to open an audit transaction, and waits for its answer.
    void AskForAnAuditEvent()
    {
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::WriteAuditEvent), L"Valve stroked by hand"));
    }

    // What a new DTM, loaded from what the frame stored, holds of the committed value.
    double StoredValue() const
    {
        const CFrame reloaded({.dataSet = frame->Stored()});
        long kind = 0;
        return std::stod(testbed::XmlValue(reloaded.AskText(&IDTMParameterAccess::GetParameterDescription,
                                                            Memory::Configuration, Param::PGainMaxOpn, &kind),
                                           L"/ControlData/@value"));
    }

    // A window's lock, which the window does not give back: the end closes the window.
    void WindowsLock() { EXPECT_TRUE(frame->Ask(&IDTMBaseServices::LockDataSet)); }

    // A parameter document with a new tag, which the DTM has the frame save under its lock.
    void ParameterDocument()
    {
        EXPECT_TRUE(frame->SetParameters(testbed::WithXmlValue(frame->Parameters(), kTag, L"FV-303")));
    }

protected:
    void SetUp() override
    {
        frame->Save();
        frame->ClearEvents();
        frame->Script().onEvent = [&](const testbed::FrameEvent& event) {
            if (event.kind == EventKind::PreparedToRelease)
                locksWhenTold = frame->Site()->locksHeld;
        };
    }

    const testbed::CTraceReader trace;
    std::optional<CFrame> frame{std::in_place};
    std::optional<bool> acceptedInside;
    std::optional<int> locksWhenTold;
};

const Ending kEndings[] = {
    {"InsideTheAnswerToACommitsLock", &TheDtmsEnd::Commit, EventKind::LockDataSet},
    {"InsideTheAnswerToACommitsSave", &TheDtmsEnd::Commit, EventKind::SaveRequest},
    {"InsideTheAnswerToAWindowsLock", &TheDtmsEnd::WindowsLock, EventKind::LockDataSet},
    {"AfterAWindowsLock", &TheDtmsEnd::WindowsLock, std::nullopt},
    {"InsideTheAnswerToAParameterDocumentsLock", &TheDtmsEnd::ParameterDocument, EventKind::LockDataSet},
    {"InsideTheAnswerToAParameterDocumentsSave", &TheDtmsEnd::ParameterDocument, EventKind::SaveRequest},
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

TEST_P(TheDtmsEnd, GivesTheFrameEveryLockBackBeforeItIsTold)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    if (GetParam().inside) {
        // As a frame that waits with its messages pumped inside its answer, which lets through what an end posts.
        frame->Script().whileAnswering = [&](EventKind asked) {
            if (asked != *GetParam().inside || acceptedInside)
                return;
            acceptedInside = frame->Ask(&IDtm::PrepareToRelease);
            testbed::PumpMessages();
        };
    }
    (this->*GetParam().take)();
    frame->Script().whileAnswering = {};
    if (GetParam().inside) {
        EXPECT_EQ(acceptedInside, false) << "the end was not refused inside the answer";
    }
    ASSERT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));

    EXPECT_EQ(locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
    EXPECT_EQ(frame->Site()->locksHeld, 0);
    frame.reset();
    EXPECT_FALSE(trace.HasError("Missing UnlockDataSet!"));
}

INSTANTIATE_TEST_SUITE_P(Endings, TheDtmsEnd, ValuesIn(kEndings),
                         [](const TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A window that locks once the end has been accepted, with a frame that lets the end's message through inside its
// answer to that lock: the frame is told only once the lock is back.
TEST_F(TheDtmsEnd, ThatComesInsideTheAnswerToALockAskedAfterItWaitsForTheLock)
{
    const test::CWatchdog guard(kHangGuard, "A lock asked after the end");
    ASSERT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    frame->Script().whileAnswering = [&](EventKind asked) {
        if (asked == EventKind::LockDataSet)
            testbed::PumpMessages();
    };
    frame->Ask(&IDTMBaseServices::LockDataSet);
    frame->Script().whileAnswering = {};
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));

    EXPECT_EQ(locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
    EXPECT_EQ(frame->Site()->locksHeld, 0);
    frame.reset();
    EXPECT_FALSE(trace.HasError("Missing UnlockDataSet!"));
}

// The end asked at once after a commit, which waits in the worker's queue behind a request that waits for the frame's
// thread: the frame is told that the DTM is ready only once it has been asked to store the commit, and has stored it.
TEST_F(TheDtmsEnd, RightAfterACommitComesOnceTheFrameHasStoredIt)
{
    const test::CWatchdog guard(kHangGuard, "An end right after a commit");
    AskForAnAuditEvent();
    AskToCommit();
    ASSERT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));

    EXPECT_EQ(locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
    ASSERT_FALSE(frame->Stored().empty()) << "the frame was not asked to store the commit";
    EXPECT_EQ(StoredValue(), kCommitted);
}

// A frame that refuses to store the commit still has its end answered, holds no lock, and hears that the data set is
// still changed.
TEST_F(TheDtmsEnd, RightAfterACommitThatTheFrameRefusesToStoreIsAnsweredAndLeavesTheDataSetChanged)
{
    const test::CWatchdog guard(kHangGuard, "An end right after a commit that the frame does not store");
    frame->Script().refuseSave = true;
    AskForAnAuditEvent();
    AskToCommit();
    ASSERT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    EXPECT_TRUE(frame->IsDirty());
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));
    EXPECT_EQ(locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
    EXPECT_EQ(frame->Site()->locksHeld, 0);
}

// The frame ends the DTM inside its answer to what the worker asks of it, with a commit queued behind that: the worker
// cannot take the commit in before the answer, so the end is refused at once as one of a busy DTM, also when it is
// asked again, and the commit is stored by the end that the frame asks once it has answered.
TEST_F(TheDtmsEnd, InsideTheFramesAnswerToTheWorkerIsRefusedAtOnceWhileACommitWaitsBehindIt)
{
    const test::CWatchdog guard(kHangGuard, "An end while the worker waits for the frame");
    std::vector<bool> endsInside;
    std::vector<bool> waitedInside;
    frame->Script().whileAnswering = [&](EventKind asked) {
        if (asked != EventKind::StartTransaction || !endsInside.empty())
            return;
        AskToCommit();
        for (int ask = 0; ask < 2; ++ask)
            waitedInside.push_back(
                testbed::PumpedInside([&] { endsInside.push_back(frame->Ask(&IDtm::PrepareToRelease)); }));
    };
    AskForAnAuditEvent();
    ASSERT_TRUE(testbed::PumpUntil([&] { return !endsInside.empty(); }));
    frame->Script().whileAnswering = {};
    EXPECT_THAT(endsInside, ElementsAre(false, false)) << "an end was not refused while the commit could not go in";
    EXPECT_THAT(waitedInside, ElementsAre(false, false)) << "an end kept the frame's thread waiting for the commit";

    ASSERT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));
    EXPECT_EQ(locksWhenTold, 0);
    ASSERT_FALSE(frame->Stored().empty()) << "the frame was not asked to store the commit";
    EXPECT_EQ(StoredValue(), kCommitted);
}

/// Where the frame sets a channel while the end is under way: inside its answer to the lock of the end's save, or
/// inside its answer to an audit transaction, behind which a commit waits that the end waits for.
struct ChannelInsideTheEnd {
    const char* name;
    EventKind inside;
};

const ChannelInsideTheEnd kChannelsInsideTheEnd[] = {
    {"InsideTheAnswerToItsSavesLock", EventKind::LockDataSet},
    {"WhileItWaitsForACommit", EventKind::StartTransaction},
};

void PrintTo(const ChannelInsideTheEnd& where, std::ostream* out)
{
    *out << where.name;
}

class TheDtmsEndMetByAChannel : public TestWithParam<ChannelInsideTheEnd> {};

// Offline, with a data set that the end has the frame save. Inside the end the frame sets a channel and reads, and
// inside its answer to the end's save it asks for an upload: the channel is refused, so the end goes through, nothing
// is asked of the positioner, the upload is refused, and every lock is back before the frame hears that the DTM is
// ready.
TEST_P(TheDtmsEndMetByAChannel, RefusesTheChannelAndGoesWithEveryLockBack)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    const testbed::CTraceReader trace;
    const auto channel = com::Make<testbed::CPositionerChannel>();
    std::optional<CFrame> frame{std::in_place};
    std::optional<bool> connected;
    std::optional<bool> read;
    std::optional<bool> uploaded;
    std::optional<int> locksWhenTold;
    frame->Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind == EventKind::PreparedToRelease)
            locksWhenTold = frame->Site()->locksHeld;
    };
    frame->Script().whileAnswering = [&](EventKind asked) {
        if (asked == GetParam().inside && !connected) {
            connected = frame->Connect(channel);
            read = frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis,
                              static_cast<long>(RequestType::ReadList),
                              CParameterListBuilder().AddParameter(Param::ControlEnable).GetXml());
        } else if (asked == EventKind::SaveRequest && connected && !uploaded) {
            uploaded = frame->Ask(&IDtmOnlineParameter::UploadRequest, frame->NewInvokeId(), L"FDT");
        }
    };
    if (GetParam().inside == EventKind::StartTransaction) {
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::WriteAuditEvent), L"Valve stroked by hand"));
        ASSERT_EQ(frame->AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn,
                                 std::to_wstring(kCommitted)),
                  L"");
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::CommitEditSession), L""));
    }
    EXPECT_TRUE(frame->Ask(&IDtm::PrepareToRelease)) << "the end was refused";
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));
    frame->Script().whileAnswering = {};

    EXPECT_EQ(connected, false);
    EXPECT_EQ(uploaded, false);
    EXPECT_THAT(channel->Device().Exchanges(), IsEmpty());
    EXPECT_EQ(locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
    EXPECT_EQ(frame->Site()->locksHeld, 0);
    frame.reset();
    EXPECT_FALSE(trace.HasError("Missing UnlockDataSet!"));
}

INSTANTIATE_TEST_SUITE_P(Endings, TheDtmsEndMetByAChannel, ValuesIn(kChannelsInsideTheEnd),
                         [](const TestParamInfo<ChannelInsideTheEnd>& info) { return std::string(info.param.name); });

} // namespace
