#include "dtm/runtime/CResponseMailbox.h"
#include "dtm/runtime/CWorkerQueue.h"
#include "dtm/runtime/MessagePump.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <mutex>

namespace {

using namespace test;
using namespace Threading;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Kind = CCommunicationResponse::Kind;
using Result = CResponseMailbox::Result;

TEST(WorkerQueue, RefusesItemsUnlessItRuns)
{
    CWorkerQueue<int> queue;
    auto item = std::make_unique<int>(1);
    EXPECT_FALSE(queue.Push(std::move(item)));
    ASSERT_TRUE(item);

    std::vector<int> done;
    for (int round = 0; round < 2; ++round) {
        queue.Start([&](int& value) { done.push_back(value); });
        EXPECT_TRUE(queue.Push(std::make_unique<int>(round)));
        queue.Stop(false);
        EXPECT_FALSE(queue.Push(std::move(item)));
    }
    EXPECT_THAT(done, ElementsAre(0, 1));
}

TEST(WorkerQueue, StopRunsWhatIsQueuedInOrderEvenPastAFailure)
{
    const TraceLog log;
    std::vector<int> done;
    CWorkerQueue<int> queue;
    queue.Start([&](int& value) {
        if (value == 3)
            throw std::runtime_error("three");
        done.push_back(value);
    });
    queue.Pause();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return queue.IsPaused(); }, kPatience));
    for (const int value : {1, 2, 3, 4, 5})
        queue.Push(std::make_unique<int>(value));
    queue.PushFront(std::make_unique<int>(9));
    EXPECT_EQ(queue.RemoveIf([](int value) { return value % 2 == 0; }), 2u);
    EXPECT_EQ(queue.GetCount(), 4u);
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(9, 1, 5));
    EXPECT_EQ(log.Errors(), 1);
}

// An item pushed ahead goes before all that wait but the last one that stops it, also one that waits for its time,
// and at the head when none does.
TEST(WorkerQueue, PushAheadStopsBehindTheLastItemThatItMayNotPass)
{
    std::vector<int> done;
    CWorkerQueue<int> queue;
    queue.Start([&](int& value) { done.push_back(value); });
    queue.Pause();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return queue.IsPaused(); }, kPatience));
    for (const int value : {10, 21, 30, 41})
        queue.Push(std::make_unique<int>(value));
    const auto odd = [](int value) { return value % 2 == 1; };
    EXPECT_TRUE(queue.PushAhead(std::make_unique<int>(5), odd));
    EXPECT_TRUE(queue.PushAhead(std::make_unique<int>(6), [](int value) { return value > 100; }));
    EXPECT_TRUE(queue.PushAhead(std::make_unique<int>(7), [](int value) { return value == 21; }));
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(6, 10, 21, 7, 30, 41, 5));
    EXPECT_FALSE(queue.PushAhead(std::make_unique<int>(8), odd)) << "a stopped queue takes nothing";
}

/// A time source for the queue that moves only when the test moves it.
class TestClock {
public:
    using Queue = CWorkerQueue<int>;

    Queue::TimeSource Source()
    {
        return [this] { return Queue::Clock::time_point(std::chrono::milliseconds(m_now.load())); };
    }
    Queue::Clock::time_point In(int milliseconds) const
    {
        return Queue::Clock::time_point(std::chrono::milliseconds(m_now.load() + milliseconds));
    }
    void Advance(Queue& queue, int milliseconds)
    {
        m_now += milliseconds;
        queue.Wake();
    }

private:
    std::atomic<long long> m_now = 0;
};

// Items that wait for their time hold nobody up: the worker runs the first item that is due, in order, and waits for
// the earliest time or a new item.
TEST(WorkerQueue, AnItemThatWaitsForItsTimeLetsThoseBehindItRun)
{
    TestClock clock;
    std::mutex lock;
    std::vector<int> done;
    const auto ran = [&](int value) {
        std::lock_guard guard(lock);
        return std::ranges::count(done, value) > 0;
    };
    CWorkerQueue<int> queue(Apartment::SingleThreaded, clock.Source());
    queue.Start([&](int& value) {
        std::lock_guard guard(lock);
        done.push_back(value);
    });
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(1), clock.In(500)));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(2), clock.In(200)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(3)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return ran(3); }, kPatience));

    // An item pushed after a move of the clock runs after every item that is due by then, as they are in order.
    for (const auto& [advance, marker] : {std::pair{199, 4}, {1, 5}, {299, 6}, {1, 7}}) {
        clock.Advance(queue, advance);
        ASSERT_TRUE(queue.Push(std::make_unique<int>(marker)));
        ASSERT_TRUE(WaitUntilWithMessagePump([&] { return ran(marker); }, kPatience)) << marker;
    }
    EXPECT_EQ(queue.GetCount(), 0u);
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(3, 4, 2, 5, 6, 1, 7));
}

// An item that waits for its time keeps its place for what shares a value with it (here: the same tens): whatever of
// those comes to its turn has the waiting one go first, its pause cut short, while the clock stands still; what shares
// nothing passes it. An item that the handler puts back to go again goes back to the head, and keeps that place too.
TEST(WorkerQueue, AnItemThatWaitsForItsTimeGoesBeforeWhatSharesAValueWithIt)
{
    TestClock clock;
    std::mutex lock;
    std::vector<int> done;
    const auto count = [&] {
        std::lock_guard guard(lock);
        return done.size();
    };
    const auto sameTens = [](int later, int waiting) { return later / 10 == waiting / 10; };
    CWorkerQueue<int> queue(Apartment::SingleThreaded, clock.Source(), sameTens);
    bool again = true;
    queue.Start([&](int& value) {
        {
            std::lock_guard guard(lock);
            done.push_back(value);
        }
        // 31 goes again an hour later, once.
        if (value == 31 && std::exchange(again, false))
            queue.PushAgain(std::make_unique<int>(value), clock.In(3'600'000));
    });
    queue.Pause();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return queue.IsPaused(); }, kPatience));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(11), clock.In(3'600'000)));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(21), clock.In(3'600'000)));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(22), clock.In(3'600'000)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(5)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(23)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(31)));
    queue.Resume();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return count() == 5; }, kPatience));
    {
        std::lock_guard guard(lock);
        EXPECT_THAT(done, ElementsAre(5, 21, 22, 23, 31)) << "11 waits on, and 31 waits again";
    }
    ASSERT_TRUE(queue.Push(std::make_unique<int>(32)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(6)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return count() == 8; }, kPatience));
    EXPECT_EQ(queue.GetCount(), 1u);
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(5, 21, 22, 23, 31, 31, 32, 6, 11));
}

TEST(WorkerQueue, AQueueThatStopsWaitsForNoItemsTime)
{
    TestClock clock;
    std::vector<int> done;
    CWorkerQueue<int> queue(Apartment::SingleThreaded, clock.Source());
    queue.Start([&](int& value) { done.push_back(value); });
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(1), clock.In(3'600'000)));
    ASSERT_TRUE(queue.Push(std::make_unique<int>(2)));
    // The clock stands still: only a stop that waits for nobody's time ends.
    queue.Stop(true);
    EXPECT_THAT(done, UnorderedElementsAre(1, 2));
}

// What waits for its time runs at once once hurried, in its place, though the clock stands still; a parked item stays.
TEST(WorkerQueue, AHurriedItemRunsWithoutWaitingForItsTime)
{
    TestClock clock;
    std::mutex lock;
    std::vector<int> done;
    CWorkerQueue<int> queue(Apartment::SingleThreaded, clock.Source());
    queue.Start([&](int& value) {
        std::lock_guard guard(lock);
        done.push_back(value);
    });
    queue.Park(std::make_unique<int>(1));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(2), clock.In(3'600'000)));
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(3), clock.In(60'000)));
    queue.Hurry();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return queue.IsIdle(); }, kPatience));
    {
        std::lock_guard guard(lock);
        EXPECT_THAT(done, ElementsAre(2, 3));
    }
    EXPECT_EQ(queue.ParkedCount(), 1u);
    queue.Stop(true);
}

// A parked item waits in its place for its owner's word: what follows it runs meanwhile, a stop leaves it for the next
// start, and once unparked it runs, in the order parked, before what was queued behind it.
TEST(WorkerQueue, AParkedItemWaitsInItsPlaceForItsOwnersWordEvenThroughAStop)
{
    std::mutex lock;
    std::vector<int> done;
    const auto ran = [&](int value) {
        std::lock_guard guard(lock);
        return std::ranges::count(done, value) > 0;
    };
    CWorkerQueue<int> queue;
    const auto record = [&](int& value) {
        std::lock_guard guard(lock);
        done.push_back(value);
    };
    queue.Start(record);
    ASSERT_TRUE(queue.Push(std::make_unique<int>(3)));
    queue.Park(std::make_unique<int>(1));
    queue.Park(std::make_unique<int>(2));
    EXPECT_EQ(queue.ParkedCount(), 2u);
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(3));
    EXPECT_EQ(queue.GetCount(), 0u) << "a parked item does not count";
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_TRUE(queue.AnyParked([](int value) { return value == 2; }));

    queue.Start(record);
    ASSERT_TRUE(queue.Push(std::make_unique<int>(4)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return ran(4); }, kPatience));
    queue.Pause();
    ASSERT_TRUE(queue.Push(std::make_unique<int>(5)));
    queue.Unpark();
    queue.Resume();
    queue.Stop(true);
    EXPECT_THAT(done, ElementsAre(3, 4, 1, 2, 5));

    queue.Park(std::make_unique<int>(6));
    EXPECT_THAT(queue.TakeParked(), ElementsAre(6));
    EXPECT_EQ(queue.ParkedCount(), 0u);
}

// The worker's thread is a single-threaded apartment: while it waits, for an item or for an item's time, the calls
// and messages that other threads send it get through.
TEST(WorkerQueue, AWaitingWorkerOfAnApartmentAnswersWhatIsSentToIt)
{
    std::atomic<HWND> window = nullptr;
    CWorkerQueue<int> queue;
    queue.Start([&](int& value) {
        if (value == 1)
            window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        else if (value == 2)
            DestroyWindow(window);
    });
    ASSERT_TRUE(queue.Push(std::make_unique<int>(1)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return window != nullptr; }, kPatience));
    const auto answers = [&] {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &result) != 0;
    };
    EXPECT_TRUE(answers()) << "idle";
    ASSERT_TRUE(queue.PushDue(std::make_unique<int>(3), CWorkerQueue<int>::Clock::now() + std::chrono::hours(1)));
    EXPECT_TRUE(answers()) << "waiting for an item's time";
    ASSERT_TRUE(queue.PushFront(std::make_unique<int>(2)));
    queue.Stop(true);
}

TEST(MessagePump, DropsInputAndLeavesQuitForTheMessageLoop)
{
    const HWND window = CreateWindowW(L"EDIT", L"", 0, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    const CEvent never(EventReset::Manual);
    const std::function<void()> waits[] = {
        PumpNonInputMessages,
        [&] { EXPECT_FALSE(WaitOneWithMessagePump(never.Get(), 20)); },
        [] { EXPECT_FALSE(WaitUntilWithMessagePump([] { return false; }, 20)); },
    };
    for (const auto& wait : waits) {
        PostMessageW(window, WM_CHAR, L'x', 0);
        PostMessageW(window, EM_LIMITTEXT, 5 + (&wait - waits), 0);
        PostQuitMessage(7);
        wait();
        EXPECT_EQ(GetWindowTextLengthW(window), 0);
        EXPECT_EQ(SendMessageW(window, EM_GETLIMITTEXT, 0, 0), 5 + (&wait - waits));
        MSG message{};
        PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(message.message, UINT{WM_QUIT});
        EXPECT_EQ(message.wParam, 7u);
    }
}

TEST(MessagePump, AWaitForAllNeedsEveryHandleButNoMessage)
{
    CEvent first(EventReset::Manual), second(EventReset::Manual);
    const HANDLE handles[] = {first.Get(), second.Get()};
    second.Set();
    EXPECT_EQ(WaitWithMessagePump(handles, false, kPatience), 1u);
    EXPECT_EQ(WaitWithMessagePump(handles, true, 0), DWORD{WAIT_TIMEOUT});
    first.Set();
    EXPECT_EQ(WaitWithMessagePump(handles, true, kPatience), 0u);
}

CCommunicationResponse Answer(const std::wstring& invokeId, Kind kind = Kind::Transaction)
{
    CCommunicationResponse answer(kind, invokeId, L"request", false);
    answer.SetResponse(L"answer " + invokeId);
    return answer;
}

TEST(Mailbox, KeepsEarlyResponsesForWhoeverTheyMatch)
{
    CResponseMailbox mailbox;
    const auto take = [&](const std::wstring& invokeId, Kind kind) {
        CCommunicationResponse expected(kind, invokeId, {}, false);
        return mailbox.WaitForResponse(expected, 0) == Result::Received ? expected.GetResponse() : L"none";
    };
    for (const auto& answer : {Answer(L"1"), Answer(L"2"), Answer(L"3", Kind::Connect), Answer(L"4")})
        mailbox.PostResponse(answer);
    EXPECT_EQ(take(L"9", Kind::Any), L"none");
    EXPECT_EQ(take(L"2", Kind::Any), L"answer 2");
    EXPECT_EQ(take(L"9", Kind::Connect), L"answer 3");
    mailbox.RemoveEarlyResponse(L"1");
    EXPECT_EQ(take(L"", Kind::Any), L"answer 4");
    EXPECT_EQ(take(L"", Kind::Any), L"none");
}

// Runs an action inside a pumping wait, when that is certain to be armed.
Result WaitWhile(CResponseMailbox& mailbox, CCommunicationResponse& expected, std::function<void()> action)
{
    static std::function<void()> pending;
    pending = std::move(action);
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        CThread::Start(pending).Join(false);
    });
    mailbox.SetPumpMessages(true);
    return mailbox.WaitForResponse(expected, kPatience);
}

TEST(Mailbox, HandsAResponseToTheOneWaiter)
{
    CResponseMailbox mailbox;
    CCommunicationResponse expected(Kind::Any, L"2", {}, false);
    const Result result = WaitWhile(mailbox, expected, [&] {
        CCommunicationResponse second;
        EXPECT_EQ(mailbox.WaitForResponse(second, 0), Result::AlreadyWaiting);
        mailbox.PostResponse(Answer(L"1"));
        mailbox.PostResponse(Answer(L"2"));
    });
    EXPECT_EQ(result, Result::Received);
    EXPECT_EQ(expected.GetResponse(), L"answer 2");
}

TEST(Mailbox, DisablingEndsTheWaitAndRefusesPosts)
{
    CResponseMailbox mailbox;
    CCommunicationResponse expected;
    EXPECT_EQ(WaitWhile(mailbox, expected, [&] { mailbox.SetEnabled(false); }), Result::Disabled);
    EXPECT_FALSE(mailbox.PostResponse(Answer(L"1")));
    mailbox.SetEnabled(true);
    EXPECT_EQ(mailbox.WaitForResponse(expected, 0), Result::Timeout);
}

} // namespace
