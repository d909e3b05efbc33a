/*
 * Checks the helpers that move work between threads or put it off: interfaces fetched by cookie,
 * posted messages and function objects, and a ticker that reports progress, along with the id
 * generator. A test typically starts a worker or posts something and then waits while pumping
 * messages, because the receiving thread must pump for the work to arrive. Recorders note the
 * thread and the order of calls. A check that nothing has run yet must come before the first pump.
 */
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CGITCookieHolder.h"
#include "dtm/runtime/CIdGenerator.h"
#include "dtm/runtime/CInvokeDecoupler.h"
#include "dtm/runtime/CMessageDecoupler.h"
#include "dtm/runtime/CProgressTicker.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/MessagePump.h"
#include "dtm/runtime/Shutdown.h"
#include "idl/Interfaces.h"
#include "platform/com/Object.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <atomic>
#include <vector>

namespace {

using namespace test;
using namespace Threading;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Calls are marshalled to the thread that made the object, so calledOn is written by that thread
// alone and needs no lock.
struct ThreadRecorder : com::Object<FdtDual<IDtmActiveXControl>> {
    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override
    {
        calledOn = GetCurrentThreadId();
        *result = VARIANT_TRUE;
        return S_OK;
    }

    DWORD calledOn = 0;
};

TEST(GlobalInterfaceTable, ACallFromAnotherApartmentRunsOnTheOwnersThread)
{
    const auto object = com::Make<ThreadRecorder>();
    CGITCookieHolder holder;
    holder.Register<IDtmActiveXControl>(object.Get());
    VARIANT_BOOL result = VARIANT_FALSE;
    // The interface is fetched inside the worker, for its own apartment. The call then has to run
    // on this thread, which serves it while waiting in Join(true).
    CThread::Start([&] { holder.Get<IDtmActiveXControl>()->PrepareToRelease(&result); }).Join(true);
    EXPECT_EQ(result, VARIANT_TRUE);
    EXPECT_EQ(object->calledOn, GetCurrentThreadId());
}

// Each fetch builds a proxy and each call lets it go again, as the DTM's threads do with the frame's interfaces; a
// library freed with one thread's last proxy while another thread takes it up crashes the process now and then.
TEST(GlobalInterfaceTable, ManyThreadsMayFetchAndCallAtOnce)
{
    const auto object = com::Make<ThreadRecorder>();
    CGITCookieHolder holder;
    holder.Register<IDtmActiveXControl>(object.Get());
    constexpr int kThreads = 6;
    constexpr int kCalls = 300;
    std::atomic<int> answered = 0;
    std::vector<CThread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.push_back(CThread::Start([&] {
            for (int call = 0; call < kCalls; ++call) {
                VARIANT_BOOL result = VARIANT_FALSE;
                if (const auto control = holder.Get<IDtmActiveXControl>();
                    control && SUCCEEDED(control->PrepareToRelease(&result)))
                    ++answered;
            }
        }));
    // While waiting for the first thread this loop must already serve the calls of all six, 6 *
    // 300 = 1800 in total.
    for (const CThread& thread : threads)
        thread.Join(true);
    EXPECT_EQ(answered, kThreads * kCalls);
}

TEST(GlobalInterfaceTable, SuppliesNothingThatIsNotRegistered)
{
    const auto object = com::Make<ThreadRecorder>();
    const DWORD cookie = GetGIT().RegisterInterface(object->Unknown(), __uuidof(IDtmActiveXControl));
    // The cookie outlives this call, as the next fetch shows; RevokeInterface is what ends it.
    ReleaseRuntimeComObjects();
    EXPECT_TRUE(GetGIT().GetInterface<IDtmActiveXControl>(cookie));
    GetGIT().RevokeInterface(cookie);
    EXPECT_FALSE(GetGIT().GetInterface<IDtmActiveXControl>(cookie));
    EXPECT_FALSE(GetGIT().GetInterface<IDtmActiveXControl>(0));
    EXPECT_EQ(CodeOf([&] { GetGIT().RegisterInterface(object->Unknown(), IID_IStream); }), 548);
}

TEST(IdGenerator, CountsFromTwoAndSkipsZero)
{
    const TraceLog log;
    // Separate generators continue one shared counter, so 2 and 3 come out only if nothing in the
    // process has drawn an id before.
    EXPECT_EQ(CIdGenerator().GetId(), 2u);
    EXPECT_EQ(CIdGenerator().GetId(), 3u);
    // One more than UINT32_MAX wraps to 0, which is skipped, so the id is 1. The wrap leaves the
    // single trace entry.
    std::atomic<std::uint32_t> counter = UINT32_MAX;
    EXPECT_EQ(CIdGenerator(counter).GetId(), 1u);
    EXPECT_EQ(log.Count("Level: 2\nCIdGenerator::GetId (.\\IdGenerator:"), 1);

    const std::wstring guid = CIdGenerator::CreateGuidString();
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid.find_first_not_of(L"0123456789abcdef-"), guid.npos);
}

struct DecoupledHandler : IDecoupledMessages {
    DecoupledHandler() { decoupler->Create(*this); }

    void OnDecoupledMessage(UINT, WPARAM first, LPARAM second) override
    {
        calledOn = GetCurrentThreadId();
        calls.push_back(std::to_string(first) + "," + std::to_string(second));
        // The call is already recorded. The decoupler has to stop this exception, or it would
        // escape from the pumping loop into the test.
        throw std::runtime_error("must not reach the message loop");
    }

    void AsynchronousReleaseDTM() override
    {
        calls.push_back("release");
        // Deletes the decoupler from inside its own callback, so the decoupler must not touch its
        // members once this call returns.
        decoupler.reset();
    }

    std::vector<std::string> calls;
    DWORD calledOn = 0;
    std::unique_ptr<CMessageDecoupler> decoupler = std::make_unique<CMessageDecoupler>();
};

TEST(MessageDecoupler, RunsTheHandlerLaterAndReleasesLast)
{
    DecoupledHandler handler;
    // Kept now, because the decoupler no longer exists after the release.
    const HWND window = handler.decoupler->GetWindow();
    // Posted from another thread, as the DTM's own threads do; handled on the window's.
    CThread::Start([&] { handler.decoupler->Post(1, -2); }).Join(false);
    // Join(false) has delivered nothing so far. Two requests to destroy lead to one release, and
    // the message posted after them is dropped.
    handler.decoupler->PostDestroy();
    handler.decoupler->PostDestroy();
    handler.decoupler->Post(3, 4);
    EXPECT_THAT(handler.calls, ElementsAre());
    PumpNonInputMessages();
    EXPECT_THAT(handler.calls, ElementsAre("1,-2", "release"));
    EXPECT_EQ(handler.calledOn, GetCurrentThreadId());
    EXPECT_FALSE(IsWindow(window));
}

TEST(MessageDecoupler, DestroyedByItsOwnerItCallsNobody)
{
    DecoupledHandler handler;
    handler.decoupler->PostDestroy();
    // The release is still pending here, and the pump below must not bring it to the handler.
    handler.decoupler.reset();
    PumpNonInputMessages();
    EXPECT_THAT(handler.calls, ElementsAre());
}

TEST(InvokeDecoupler, TracesAFailureAndStillDeletesTheWork)
{
    struct Failing : IDecoupledFunctionObject {
        void Invoke() override { throw std::runtime_error("failed"); }
    };
    const TraceLog log;
    auto work = std::make_shared<Failing>();
    const std::weak_ptr<Failing> alive = work;
    // The move gives up the test's own reference, so alive expires once the decoupler lets go of
    // the work, even though the work has thrown.
    ASSERT_TRUE(CInvokeDecoupler::Invoke(std::move(work)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return alive.expired(); }, kPatience));
    EXPECT_EQ(log.Count("Level: 1\n (.\\InvokeDecoupler:"), 1);
    EXPECT_FALSE(CInvokeDecoupler::Invoke(nullptr));
}

struct ProgressTicker : testing::Test, IProgressSink {
    void SignalProgress(const std::wstring& title, int percent, bool show) override
    {
        reports.push_back(title + std::to_wstring(percent) + (show ? L"" : L" hidden"));
        if (reports.size() == 6)
            sixReports.Set();
    }

    std::vector<std::wstring> reports;
    CEvent sixReports{EventReset::Manual};
    // Declared last and so destroyed first, while the list and the event that its reports use
    // still exist.
    std::unique_ptr<CProgressTicker> ticker = CreateProgressTicker();
};

TEST_F(ProgressTicker, ASteppedRunCyclesUndisturbedByAnIdleStopOrARefusedRun)
{
    ticker->Initialize(*this);
    ticker->StopProgress(false);
    ASSERT_TRUE(ticker->RunProgress(1ms, 40, L"a"));
    EXPECT_FALSE(ticker->RunProgress(1h, 2h, L"b"));
    ASSERT_TRUE(sixReports.Wait(kPatience));
    EXPECT_EQ(ticker->StopProgress(true), CProgressTicker::State::Idle);
    EXPECT_EQ(reports.back(), L"a100 hidden");
    // More ticks may arrive between the sixth report and the stop, so the list is cut to six. With
    // a step of 40, 80 is followed by 100 instead of 120, and the next round goes on with 40, not
    // 0.
    reports.resize(6);
    EXPECT_THAT(reports, ElementsAre(L"a0", L"a40", L"a80", L"a100", L"a40", L"a80"));
}

TEST_F(ProgressTicker, OnlyATimedRunThatReachesItsEndCompletes)
{
    ticker->Initialize(*this, [&] { reports.push_back(L"complete"); });
    // The second time is the length of the run. Two hours are cut short by the stop, which gives
    // no completion, while 0 ms are over at once. The completion comes before the closing report
    // of 100.
    ASSERT_TRUE(ticker->RunProgress(1h, 2h, L"a"));
    ticker->StopProgress(false);
    ASSERT_TRUE(ticker->RunProgress(1h, 0ms, L"b"));
    ASSERT_TRUE(
        WaitUntilWithMessagePump([&] { return ticker->GetState() == CProgressTicker::State::Idle; }, kPatience));
    EXPECT_THAT(reports, ElementsAre(L"a0", L"a100 hidden", L"b0", L"complete", L"b100 hidden"));
}

TEST_F(ProgressTicker, MisuseIsReported)
{
    EXPECT_EQ(CodeOf([&] { ticker->RunProgress(1ms, 10, L""); }), 528);
    ticker->Initialize(*this);
    EXPECT_EQ(Thrown([&] { ticker->RunProgress(1ms, 150, L""); }).GetDescription(), L"dwPercentStep=150");
    ticker->RunProgress(1h, 10, L"");
    // Ends the ticker in the middle of a run. A later stop is answered with a state, not an
    // exception.
    ticker->Terminate();
    EXPECT_EQ(ticker->StopProgress(false), CProgressTicker::State::NotInitialized);
}

} // namespace
