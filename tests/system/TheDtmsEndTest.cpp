// The frame ends the DTM while the DTM holds the frame's data set, or is asking for it: inside the frame's answer to a
// lock or a save, or with a lock that a window took and never gave back. An end asked inside such an answer is refused,
// as one of a busy DTM is, since the work that asked could give its lock back only after it; whatever the DTM holds is
// given back before the frame hears that the DTM is ready to go, and the frame holds no lock of a DTM that has gone.
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestType.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/CWatchdog.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace testing;
using testbed::CFrame;
using testbed::EventKind;

constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};
constexpr wchar_t kTag[] = L"//DtmDevice/@fdt:tag";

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
        ASSERT_EQ(frame->AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn,
                                 L"1234"),
                  L"");
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::CommitEditSession), L""));
        ASSERT_TRUE(testbed::PumpUntil([&] { return frame->Count(EventKind::UnlockDataSet) > 0; }));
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

} // namespace
