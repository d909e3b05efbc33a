// The frame's thread puts, reads and asks for writes while the worker's call to the frame waits for that thread: a
// write that puts a value back, or that a window puts over again, holds nothing that the frame's thread may need, so
// that the frame answers the call and both threads go on.
#include "testbed/frame/FrameEvent.h"
#include "tests/support/CWatchdog.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::EventKind;
using testbed::FaultKind;

constexpr unsigned kTagCommand = 18;

class TheFrameCalledDuringAWrite : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.SetText(Param::tag, L"POSITION");
        device.SetText(Param::descriptor, L"FEED WATER");
        GoOnline();
        ASSERT_TRUE(RequestRead({Param::descriptor}));
        Settle();
        ClearRecords();
    }

    /// From now on, the first time that the frame is asked to lock its data set, its thread does what a page's step
    /// does meanwhile: puts a value, reads the model and asks for a write.
    void WorkWhileTheFrameIsAskedToLock()
    {
        frame.Script().onEvent = [this](const testbed::FrameEvent& event) {
            if (event.kind != EventKind::LockDataSet || m_worked)
                return;
            m_worked = true;
            Put(Param::message, L"PUT BY THE FRAME WHILE IT LOCKS");
            m_tagSeen = ModelValue(Param::tag);
            EXPECT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::message)));
        };
    }

    void AwaitSaveOfThePut()
    {
        bool locked = false;
        frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
            locked |= event.kind == EventKind::LockDataSet;
        };
        ASSERT_TRUE(testbed::PumpUntil([&] { return locked; })) << "the put asked the frame to save";
        frame.Script().onEvent = nullptr;
    }

    /// Far beyond what the few exchanges take, on either build, on a busy machine.
    test::CWatchdog Guard() const
    {
        return test::CWatchdog(std::chrono::seconds(sizeof(void*) == 8 ? 60 : 120), "The write with the frame's work");
    }

    bool m_worked = false;
    std::wstring m_tagSeen;
};

// The positioner refuses the tag that a window put: the DTM puts its own tag back into the model, which changes the
// data set, and asks the frame to save it.
TEST_F(TheFrameCalledDuringAWrite, WhenARefusedTagIsPutBack)
{
    Put(Param::tag, L"REFUSED");
    // The put has changed the data set too; its own save comes first, from the DTM's own thread.
    AwaitSaveOfThePut();
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kTagCommand});
    WorkWhileTheFrameIsAskedToLock();
    {
        const test::CWatchdog guard = Guard();
        ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::tag)));
        Settle();
        // The save that the put-back asks for goes out from the DTM's own thread, after the write.
        ASSERT_TRUE(testbed::PumpUntil([&] { return m_worked; }))
            << "the put back asked the frame to lock its data set";
        Settle();
    }

    EXPECT_THAT(m_tagSeen, StartsWith(L"POSITION"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"POSITION"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"POSITION"));
    EXPECT_THAT(device.GetText(Param::message), StartsWith(L"PUT BY THE FRAME WHILE IT LOCKS"));
}

// A window puts the tag and writes it; before the write's turn it puts another tag, for a write of its own later.
TEST_F(TheFrameCalledDuringAWrite, WhenATagIsPutAgainAfterItsWriteWasAsked)
{
    HoldWorker();
    Put(Param::tag, L"ASKED");
    ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::tag)));
    Put(Param::tag, L"AGAIN");
    WorkWhileTheFrameIsAskedToLock();
    {
        const test::CWatchdog guard = Guard();
        ReleaseWorker();
        Settle();
    }

    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"ASKED"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"AGAIN")) << "the window's later put stays for its write";
    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(L"FEED WATER"));
}

} // namespace
