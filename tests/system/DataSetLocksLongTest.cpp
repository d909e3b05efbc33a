// Seeded random rounds of everything that locks the frame's data set: uploads, downloads, a tag that a read brings,
// commits of the configuration, windows' locks and parameter documents, with the frame reading, putting, taking the
// channel back (answering only once it has it) and, once the channel is back, trying to end the DTM inside its answers
// to the DTM's locks, saves and unlocks. However a round goes, the frame has every lock that it granted back before it
// hears that the DTM is ready to go, and once it has gone.
//
// A failure prints the round's seed and its steps. TARNO_LOCKS_ROUND=N runs round N alone.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestType.h"
#include "testbed/frame/CEventWatch.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/positioner/CPositionerChannel.h"
#include "tests/support/CWatchdog.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testbed::EventKind;

constexpr std::uint64_t kFirstSeed = 5700;
constexpr int kShortRounds = 3;
constexpr int kLongRounds = 400;
constexpr int kMostOnlineSteps = 4;
constexpr int kMostOfflineSteps = 3;

constexpr ParameterId kRead = Param::CmdAdc12CntRange;
constexpr ParameterId kPut = Param::PARAMETER_PressureControlWindow;
constexpr wchar_t kTagPath[] = L"//DtmDevice/@fdt:tag";

/// One round; the end of one that hangs is far beyond what a round takes, also on 32 bits.
constexpr std::chrono::seconds kRoundGuard{sizeof(void*) == 8 ? 120 : 300};

enum class Take { Upload, Download, TagFromARead, Commit, WindowsLock, WindowsKeptLock, ParameterDocument };
enum class Inside { Nothing, Read, Put, End };

constexpr const char* kTakeNames[] = {"upload",        "download",           "tag from a read",   "commit",
                                      "window's lock", "window's kept lock", "parameter document"};
constexpr const char* kInsideNames[] = {"", "read", "put", "end"};
constexpr const char* kAnswerNames[] = {"lock", "save", "unlock"};
constexpr EventKind kAnswers[] = {EventKind::LockDataSet, EventKind::SaveRequest, EventKind::UnlockDataSet};

struct Step {
    Take take;
    Inside inside = Inside::Nothing;
    int answer = 0; ///< into kAnswers
    /// Online, after what it does inside that answer the frame takes the channel back, and answers once it has it.
    bool takeBack = false;
};

struct Round {
    std::vector<Step> online;
    std::vector<Step> offline;
};

/// The same steps for the same seed on every architecture: the engine is fully specified, and no distribution is used.
class CRoundMaker {
public:
    explicit CRoundMaker(std::uint64_t seed) : m_random(seed), m_takeBacks(seed + kTakeBackSeed) {}

    Round Make()
    {
        Round round;
        // A third of the rounds never connect, since a DTM that has given its channel back takes no commit.
        for (int i = Below(3) == 0 ? 0 : 1 + Below(kMostOnlineSteps); i > 0; --i)
            round.online.push_back(MakeStep(Below(std::size(kTakeNames)), false));
        constexpr Take kOffline[] = {Take::Commit, Take::WindowsLock, Take::WindowsKeptLock, Take::ParameterDocument};
        for (int i = 1 + Below(kMostOfflineSteps); i > 0; --i)
            round.offline.push_back(MakeStep(static_cast<int>(kOffline[Below(std::size(kOffline))]), true));
        return round;
    }

private:
    // The releases draw from an engine of their own, so that a seed gives the steps that it gave before they came.
    static constexpr std::uint64_t kTakeBackSeed = 0x7a6b;
    static constexpr unsigned kTakeBackOneIn = 4;

    Step MakeStep(int take, bool offline)
    {
        Step step{.take = static_cast<Take>(take)};
        const int inside = Below(offline ? 4 : 3);
        step.inside = static_cast<Inside>(inside);
        step.answer = Below(std::size(kAnswers));
        step.takeBack = !offline && m_takeBacks() % kTakeBackOneIn == 0;
        return step;
    }

    int Below(std::size_t bound) { return static_cast<int>(m_random() % bound); }

    std::mt19937_64 m_random;
    std::mt19937_64 m_takeBacks;
};

std::string Listing(std::uint64_t seed, int index, const Round& round)
{
    std::ostringstream text;
    text << "round " << index << " (seed " << seed << "; replay with TARNO_LOCKS_ROUND=" << index << "):";
    const auto list = [&](const char* phase, const std::vector<Step>& steps) {
        text << "\n  " << phase << ':';
        for (const Step& step : steps) {
            text << ' ' << kTakeNames[static_cast<int>(step.take)];
            const std::string inside = kInsideNames[static_cast<int>(step.inside)];
            const char* takeBack = step.takeBack ? (inside.empty() ? "take back" : ", take back") : "";
            if (!inside.empty() || step.takeBack)
                text << " [" << inside << takeBack << " inside the " << kAnswerNames[step.answer] << ']';
            text << ',';
        }
    };
    list("online", round.online);
    list("offline", round.offline);
    return text.str();
}

class CLockRound {
public:
    /// A round without steps online runs without a channel, so that its commits reach the worker.
    explicit CLockRound(const Round& round)
        : m_frame(std::in_place,
                  round.online.empty() ? testbed::FrameOptions{} : testbed::FrameOptions{.channel = m_channel}),
          m_ui(std::in_place, *m_frame, false)
    {
        m_frame->Script().onEvent = [this](const testbed::FrameEvent& event) {
            if (event.kind == EventKind::PreparedToRelease)
                m_locksWhenTold = m_frame->Site()->locksHeld;
        };
    }

    void Run(const Round& round)
    {
        if (!round.online.empty()) {
            ASSERT_TRUE(RequestRead({kRead}));
            ASSERT_TRUE(m_ui->AwaitIdleDtm());
            for (const Step& step : round.online)
                ASSERT_NO_FATAL_FAILURE(Carry(step));
            ASSERT_TRUE(m_frame->Disconnect());
        }
        for (const Step& step : round.offline)
            ASSERT_NO_FATAL_FAILURE(Carry(step));
        if (!m_ended)
            End();
        ASSERT_TRUE(m_ended);
        ASSERT_TRUE(m_frame->WaitFor(EventKind::PreparedToRelease));
        m_frame->Script().whileAnswering = {};

        EXPECT_EQ(m_locksWhenTold, 0) << "the frame still held a lock as it heard that the DTM was ready";
        EXPECT_EQ(m_frame->Site()->locksHeld, 0);
        m_ui.reset();
        m_frame.reset();
        EXPECT_FALSE(m_trace.HasError("Missing UnlockDataSet!"));
    }

private:
    void Carry(const Step& step)
    {
        if (m_ended)
            return;
        bool acted = false;
        bool tookBack = false;
        m_frame->Script().whileAnswering = [this, step, acted, &tookBack](EventKind asked) mutable {
            if ((step.inside == Inside::Nothing && !step.takeBack) || asked != kAnswers[step.answer] ||
                std::exchange(acted, true))
                return;
            Act(step.inside);
            if (step.takeBack && !m_ended)
                tookBack = TakeBack();
        };
        switch (step.take) {
        case Take::Upload: m_frame->Upload(); break;
        case Take::Download: m_frame->Download(); break;
        case Take::TagFromARead:
            m_channel->Device().SetText(Param::tag, L"FIC-" + std::to_wstring(++m_tags));
            ASSERT_TRUE(RequestRead({Param::tag}));
            break;
        case Take::Commit: {
            const std::size_t saves = m_frame->Count(EventKind::SaveRequest);
            m_frame->AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn,
                             std::to_wstring(1000 + ++m_commits));
            // A DTM that has given its channel back takes no request until the next connection.
            if (!m_frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                              static_cast<long>(RequestType::CommitEditSession), L""))
                break;
            // The end may come inside the save, after which the DTM takes no request that would show it idle.
            ASSERT_TRUE(testbed::PumpUntil([&] { return m_ended || m_frame->Count(EventKind::SaveRequest) > saves; }));
            break;
        }
        case Take::WindowsLock:
            if (m_frame->Ask(&IDTMBaseServices::LockDataSet))
                m_frame->Ask(&IDTMBaseServices::UnlockDataSet);
            break;
        case Take::WindowsKeptLock: m_frame->Ask(&IDTMBaseServices::LockDataSet); break;
        case Take::ParameterDocument:
            m_frame->SetParameters(
                testbed::WithXmlValue(m_frame->Parameters(), kTagPath, L"FV-" + std::to_wstring(++m_tags)));
            break;
        }
        m_frame->Script().whileAnswering = {};
        // The next steps want the channel; the DTM takes no request that would show it idle without it.
        if (tookBack) {
            ASSERT_TRUE(m_frame->Connect(m_channel));
        }
        if (!m_ended) {
            ASSERT_TRUE(m_ui->AwaitIdleDtm());
        }
    }

    /// As a frame that waits, with its messages pumped, until the DTM says that it may have its channel.
    bool TakeBack()
    {
        const testbed::CEventWatch watch(*m_frame->Site());
        return m_frame->Ask(&IDtm::PrepareToReleaseCommunication) &&
               testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }) &&
               m_frame->Ask(&IDtm::ReleaseCommunication);
    }

    void Act(Inside inside)
    {
        switch (inside) {
        case Inside::Read: RequestRead({kRead}); break;
        case Inside::Put:
            m_frame->AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, kPut, L"2.5");
            break;
        case Inside::End: End(); break;
        case Inside::Nothing: break;
        }
    }

    /// Ends the DTM, and lets through what the end has posted, as a frame that waits with its messages pumped does.
    /// Inside an answer to the DTM's own request on the data set the DTM refuses it.
    void End()
    {
        m_ended = m_frame->Ask(&IDtm::PrepareToRelease);
        testbed::PumpMessages();
    }

    bool RequestRead(const std::vector<ParameterId>& ids)
    {
        CParameterListBuilder list;
        for (const ParameterId id : ids)
            list.AddParameter(id);
        return m_frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis,
                            static_cast<long>(RequestType::ReadList), list.GetXml());
    }

    const testbed::CTraceReader m_trace;
    com::Ptr<testbed::CPositionerChannel> m_channel = com::Make<testbed::CPositionerChannel>();
    std::optional<testbed::CFrame> m_frame;
    std::optional<testbed::CNotificationRecorder> m_ui;
    bool m_ended = false;
    std::optional<int> m_locksWhenTold;
    int m_tags = 0;
    int m_commits = 0;
};

TEST(DataSetLocksLong, EveryLockIsBackBeforeTheFrameHearsThatTheDtmIsReadyToGo)
{
    const char* only = std::getenv("TARNO_LOCKS_ROUND");
    const int count = test::Scaled(kShortRounds, kLongRounds);
    for (int index = 0; index < count; ++index) {
        if (only && std::atoi(only) != index)
            continue;
        const std::uint64_t seed = kFirstSeed + static_cast<std::uint64_t>(index);
        const Round round = CRoundMaker(seed).Make();
        const test::CWatchdog guard(kRoundGuard, Listing(seed, index, round));
        CLockRound(round).Run(round);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << Listing(seed, index, round);
            return;
        }
    }
}

} // namespace
