#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWriteKind.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/COwedWrites.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/runtime/MessagePump.h"

#include <gmock/gmock.h>

#include <deque>
#include <iterator>
#include <mutex>

namespace {

using namespace testing;
using Value = OwedWrite::Value;
using Outcome = COwedWrites::Outcome;

const OwedWrite kHdrl{.values = {{Param::PARAMETER_CmdPctDigital, L"42.5"}, {Param::ControlEnable, L"0"}},
                      .modeKey = ItemName::kSetHdrlOff,
                      .stillOnKey = L"HDRL_STILL_ON",
                      .told = true};
const OwedWrite kTimeline{.values = {{Param::EventTimelineConfig, L"1"}}, .stillOnKey = L"EVENTLOG_STILL_OFF"};
const OwedWrite kStop{.values = {{Param::CalibrationState, L"0"}},
                      .modeKey = ItemName::kSetCalibration,
                      .modeValue = ItemName::kOff,
                      .stillOnKey = L"STROKECAL_STILL_ON"};

std::wstring List(ParameterId id, const wchar_t* value)
{
    return CParameterListBuilder().AddParameter(id, value).GetXml();
}

using Choice = CWrittenValues::Choice;

/// What the user chose of a write: each parameter as the positioner takes it.
std::vector<Choice> Chose(std::initializer_list<ParameterId> ids)
{
    std::vector<Choice> chosen;
    for (const ParameterId id : ids)
        chosen.push_back({id, id});
    return chosen;
}

std::vector<std::wstring> Texts(const std::vector<CommandRequest>& requests)
{
    std::vector<std::wstring> texts;
    for (const CommandRequest& request : requests)
        texts.push_back(request.text);
    return texts;
}

/// What is owed, by the values that each write gives.
std::vector<std::vector<Value>> Owed(const COwedWrites& owed)
{
    std::vector<std::vector<Value>> values;
    for (const OwedWrite& write : owed.Kept())
        values.push_back(write.values);
    return values;
}

/// The lists that a release would write to put the positioner back from the modes that are on.
std::vector<std::wstring> ModesOn(CDeviceModes& modes)
{
    std::vector<std::wstring> lists;
    for (const CDeviceModes::ModePutBack& putBack : modes.TakeRestoringWrites())
        lists.push_back(putBack.write.List());
    return lists;
}

/// What a release sends: the modes' writes, then the rest of what is owed.
std::vector<CommandRequest> SendAtRelease(CDeviceModes& modes, COwedWrites& owed)
{
    std::vector<CommandRequest> sent;
    for (CDeviceModes::ModePutBack& putBack : modes.TakeRestoringWrites()) {
        for (const CommandRequest& request : owed.SendForMode(std::move(putBack.write), putBack.settledBy))
            sent.push_back(request);
    }
    for (const CommandRequest& request : owed.SendAgain())
        sent.push_back(request);
    return sent;
}

/// A queue that takes no sending back for another try.
const COwedWrites::Requeuer kNoMoreTries = [](const CommandRequest&, std::chrono::milliseconds) { return false; };

/// Carries the sending out once, on a positioner that takes it or refuses it; answers the lists that it wrote.
std::vector<std::wstring> Deliver(COwedWrites& owed, const CommandRequest& sending, bool taken)
{
    std::vector<std::wstring> written;
    static_cast<void>(owed.Deliver(
        sending,
        [&](const std::wstring& list) {
            written.push_back(list);
            return taken ? Outcome::Taken : Outcome::Refused;
        },
        kNoMoreTries));
    return written;
}

void StartHdrl(CDeviceModes& modes, const wchar_t* enable, const wchar_t* command)
{
    modes.Record(ItemName::kSetOriginalCommand, command);
    modes.Record(ItemName::kSetHdrlOn, enable);
}

TEST(OwedWriteDocument, CarriesEveryPartOfEachWrite)
{
    OwedWrite kept = kTimeline;
    kept.id = 7;
    kept.onItsWay = true;
    kept.waits = true;
    const std::vector<OwedWrite> writes = {kHdrl, kept};
    EXPECT_EQ(OwedWrite::Read(OwedWrite::Write(writes)), writes);
    EXPECT_THAT(OwedWrite::Read(OwedWrite::Write({})), IsEmpty());
}

TEST(OwedWriteDocument, RefusesWhatWouldWriteWhateverTheModelHolds)
{
    for (const wchar_t* document : {
             L"<OwedWrites><Write mode='' stillOn='X'/></OwedWrites>",                      // no value
             L"<OwedWrites><Write><Parameter id='94'/></Write></OwedWrites>",               // an empty one
             L"<OwedWrites><Write><Parameter id='ninety' value='0'/></Write></OwedWrites>", // no parameter
             L"<ParameterList><Parameter id='94' value='0'/></ParameterList>",              // another document
             L"<OwedWrites><Write>",                                                        // not well-formed
         })
        EXPECT_THROW(OwedWrite::Read(document), std::exception) << PrintToString(document);
}

class OwedWrites : public Test {
protected:
    CDeviceModes modes;
    int changes = 0;
    /// The sendings that the queue holds for the device's verdict.
    std::vector<std::uint64_t> parked;
    COwedWrites owed{modes, [this] { ++changes; }, [this] { return parked; }};

    void StartCalibration() { modes.Record(ItemName::kSetCalibration, ItemName::kOn); }

    /// A positioner that refuses every write, counted, and a queue that takes every sending back for its next try.
    int writes = 0;
    const COwedWrites::Writer refuse = [this](const std::wstring&) {
        ++writes;
        return Outcome::Refused;
    };
    std::vector<CommandRequest> requeued;
    const COwedWrites::Requeuer keep = [this](const CommandRequest& again, std::chrono::milliseconds) {
        requeued.push_back(again);
        return true;
    };
};

TEST_F(OwedWrites, SendsEachAtOnceAndAgainOnlyWhenItWasNotTaken)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl, kTimeline});
    ASSERT_THAT(Texts(sent), ElementsAre(kHdrl.List(), kTimeline.List()));
    EXPECT_TRUE(COwedWrites::IsOwedWrite(sent[0]));
    EXPECT_GT(changes, 0) << "the user interfaces hear of it";
    // On their way, neither goes out a second time.
    EXPECT_THAT(owed.SendAgain(), IsEmpty());
    EXPECT_THAT(owed.Kept(), Each(Field(&OwedWrite::onItsWay, true)));

    EXPECT_THAT(Deliver(owed, sent[0], false), ElementsAre(kHdrl.List()));
    EXPECT_THAT(Deliver(owed, sent[1], true), ElementsAre(kTimeline.List()));
    EXPECT_THAT(Texts(owed.SendAgain()), ElementsAre(kHdrl.List()));
    // The mode stays on until the positioner has taken the originals.
    EXPECT_THAT(Owed(owed), ElementsAre(kHdrl.values));
    EXPECT_THAT(ModesOn(modes), SizeIs(1));
}

TEST_F(OwedWrites, EndsTheModeOnceTakenAndForgetsTheWrite)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl});
    Deliver(owed, sent[0], true);
    EXPECT_THAT(ModesOn(modes), IsEmpty());
    EXPECT_THAT(owed.Kept(), IsEmpty());
}

TEST_F(OwedWrites, AWriteOfTheSameParametersReplacesTheOlderAndKeepsItsToldFlag)
{
    OwedWrite older = kTimeline;
    older.told = true;
    const std::vector<CommandRequest> stale = owed.Hand({older});
    OwedWrite newer = kTimeline;
    newer.values[0].value = L"3";
    // The older write's sending has not begun: it writes the newer one, and nothing more is queued.
    EXPECT_THAT(owed.Hand({newer}), IsEmpty());
    ASSERT_THAT(owed.Kept(), SizeIs(1));
    EXPECT_EQ(owed.Kept()[0].values, newer.values);
    EXPECT_TRUE(owed.Kept()[0].told);
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true)));

    // Once a sending is under way the older write is another write, whatever its text: how it went says nothing of
    // the newer one.
    std::vector<CommandRequest> fresh;
    static_cast<void>(owed.Deliver(
        stale[0],
        [&](const std::wstring&) {
            fresh = owed.Hand({older});
            return Outcome::Taken;
        },
        kNoMoreTries));
    ASSERT_THAT(Texts(fresh), ElementsAre(older.List()));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true)));
    Deliver(owed, fresh[0], false);
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
}

// A page, or any caller, that hands the same write again and again, also while the positioner is unreachable, leaves
// one sending in the queue, which ignores its limit for owed writes.
TEST_F(OwedWrites, HandsOfTheSameWriteLeaveOneSendingInTheQueue)
{
    std::vector<CommandRequest> queued;
    for (int hand = 0; hand < 100; ++hand)
        for (const CommandRequest& request : owed.Hand({kTimeline}))
            queued.push_back(request);
    EXPECT_THAT(queued, SizeIs(1));
    EXPECT_THAT(owed.SendOnNewConnection(), IsEmpty()) << "the sending in the queue goes on the new connection";
    EXPECT_THAT(Deliver(owed, queued[0], true), ElementsAre(kTimeline.List()));
    EXPECT_THAT(owed.Kept(), IsEmpty());
}

// A sending that is still failing on the old connection as the new one is made must not keep the new one from
// sending it: each new connection sends all that is owed.
TEST_F(OwedWrites, ANewConnectionSendsAlsoWhatIsStillOnItsWay)
{
    const std::vector<CommandRequest> old = owed.Hand({kTimeline});
    std::vector<CommandRequest> again;
    Deliver(owed, old[0], false);
    static_cast<void>(owed.Deliver(
        owed.SendAgain().at(0),
        [&](const std::wstring&) {
            again = owed.SendOnNewConnection();
            return Outcome::Refused;
        },
        kNoMoreTries));
    ASSERT_THAT(Texts(again), ElementsAre(kTimeline.List()));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true)));
    Deliver(owed, again[0], true);
    EXPECT_THAT(owed.Kept(), IsEmpty());
}

// The worker on a line whose tries go as a pattern says, over and over: a try that finds the line down connects anew,
// unless no connection can be made, and the new connection sends what is owed while the try is under way, as the
// DTM's state does. Whatever the pattern, the tries end; once three of them have broken since the write last went out
// afresh, it rests, so that no new connection sends it, until the frame's next channel. After the tries in a row, the
// DTM tries a few times more at times of its own, each pause twice the one before, however the positioner failed them.
TEST_F(OwedWrites, ALineThatBreaksUnderTheWriteEndsItsTriesInARest)
{
    enum class Line { Breaks, Refuses, CannotConnect };
    using std::chrono::milliseconds;
    const std::vector<milliseconds> ownWaits = {COwedWrites::OwnWait(1), COwedWrites::OwnWait(2),
                                                COwedWrites::OwnWait(3)};
    ASSERT_EQ(COwedWrites::kMostOwnTries, 3);
    EXPECT_THAT(ownWaits, ElementsAre(milliseconds(1'000), milliseconds(2'000), milliseconds(4'000)));
    const struct {
        const char* name;
        std::vector<Line> pattern;
        bool rests;
        std::size_t ownTries; ///< the DTM's own tries at the end
    } cases[] = {
        {"breaks at every connection", {Line::Breaks}, true, 3},
        {"breaks, and cannot connect, by turns", {Line::Breaks, Line::CannotConnect}, true, 3},
        {"breaks twice, then holds and refuses", {Line::Breaks, Line::Breaks, Line::Refuses}, true, 3},
        {"refuses", {Line::Refuses}, false, 3},
        {"cannot connect", {Line::CannotConnect}, false, 3},
    };
    constexpr int kEnough = 100;
    for (const auto& [name, pattern, rests, ownTries] : cases) {
        CDeviceModes caseModes;
        COwedWrites caseOwed{caseModes};
        std::deque<CommandRequest> queue;
        std::ranges::copy(caseOwed.Hand({kTimeline}), std::back_inserter(queue));
        bool up = true;
        int tries = 0;
        int broken = 0;
        std::vector<milliseconds> longWaits;
        while (!queue.empty() && tries < kEnough) {
            const CommandRequest sending = queue.front();
            queue.pop_front();
            static_cast<void>(caseOwed.Deliver(
                sending,
                [&](const std::wstring&) {
                    const Line line = pattern[static_cast<std::size_t>(tries++) % pattern.size()];
                    if (!up && line != Line::CannotConnect)
                        std::ranges::copy(caseOwed.SendOnNewConnection(), std::back_inserter(queue));
                    up = line == Line::Refuses;
                    broken += line == Line::Breaks ? 1 : 0;
                    switch (line) {
                    case Line::Breaks: return Outcome::Broken;
                    case Line::Refuses: return Outcome::Refused;
                    case Line::CannotConnect: break;
                    }
                    return Outcome::Unreached;
                },
                [&](const CommandRequest& again, milliseconds pause) {
                    if (pause > COwedWrites::kRetryWait)
                        longWaits.push_back(pause);
                    queue.push_back(again);
                    return true;
                }));
        }
        EXPECT_LT(tries, kEnough) << name << ": the tries end";
        EXPECT_EQ(longWaits, std::vector<milliseconds>(ownWaits.begin(), ownWaits.begin() + ownTries)) << name;
        EXPECT_THAT(caseOwed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false))) << name;
        EXPECT_EQ(caseOwed.SendOnNewConnection().empty(), rests) << name << ": the next connection";
        if (!rests)
            continue;
        EXPECT_GE(broken, COwedWrites::kMostTries) << name;
        caseOwed.OnNewChannel();
        EXPECT_THAT(caseOwed.SendOnNewConnection(), SizeIs(1)) << name << ": the frame's next channel";
    }
}

// Once a write rests, a connection made after the rest on which the positioner answers sends it once more, a single
// try each, as often as kMostWakes; an answer on the connection that broke under it sends nothing. What sends it
// afresh gives it all of that again.
TEST_F(OwedWrites, ARestingWriteGoesOnceMoreOnAFewConnectionsOnWhichThePositionerAnswers)
{
    // A line that breaks under every try has the DTM try it at times of its own too, before it rests.
    constexpr int kAllTries = COwedWrites::kMostTries + COwedWrites::kMostOwnTries;
    std::deque<CommandRequest> queue;
    const auto requeue = [&](const CommandRequest& again, std::chrono::milliseconds) {
        queue.push_back(again);
        return true;
    };
    // Carries out what waits, each try as the line goes; answers the lists written.
    const auto run = [&](Outcome line) {
        int written = 0;
        while (!queue.empty()) {
            const CommandRequest sending = queue.front();
            queue.pop_front();
            static_cast<void>(owed.Deliver(
                sending,
                [&](const std::wstring&) {
                    ++written;
                    return line;
                },
                requeue));
        }
        return written;
    };
    const auto answered = [&] { std::ranges::copy(owed.OnAnswered(), std::back_inserter(queue)); };
    const auto newConnection = [&] { std::ranges::copy(owed.SendOnNewConnection(), std::back_inserter(queue)); };
    const auto restOnABrokenLine = [&] {
        std::ranges::copy(owed.Hand({kTimeline}), std::back_inserter(queue));
        ASSERT_EQ(run(Outcome::Broken), kAllTries);
    };

    restOnABrokenLine();
    answered();
    EXPECT_THAT(queue, IsEmpty()) << "an answer on the connection that broke under it";
    for (int wake = 0; wake < COwedWrites::kMostWakes; ++wake) {
        newConnection();
        EXPECT_THAT(queue, IsEmpty()) << "before the positioner has answered";
        answered();
        EXPECT_EQ(run(Outcome::Broken), 1) << "wake " << wake;
        answered();
        EXPECT_THAT(queue, IsEmpty()) << "wake " << wake << ": the connection that broke again";
    }
    newConnection();
    answered();
    EXPECT_THAT(queue, IsEmpty()) << "after its last wake";
    EXPECT_THAT(Owed(owed), SizeIs(1));

    // A wake on which the positioner refuses has the tries of any sending, and leaves the write to go at each new
    // connection, as one that never rested.
    owed.OnNewChannel();
    newConnection();
    EXPECT_EQ(run(Outcome::Broken), kAllTries) << "the frame's next channel";
    newConnection();
    answered();
    EXPECT_EQ(run(Outcome::Refused), COwedWrites::kMostTries);
    newConnection();
    EXPECT_EQ(run(Outcome::Taken), 1) << "the next connection";
    EXPECT_THAT(Owed(owed), IsEmpty());
}

TEST_F(OwedWrites, TakesOnlyAModeRequestThatEndsOneOfTheDtmsModes)
{
    for (const auto& [key, value] : {std::pair{ItemName::kSetLanguage, L"1031"},
                                     {ItemName::kSetCalibration, ItemName::kOn},
                                     {ItemName::kSetHdrlOn, L"0"}}) {
        OwedWrite strange = kTimeline;
        strange.modeKey = key;
        strange.modeValue = value;
        EXPECT_ANY_THROW(static_cast<void>(owed.Hand({strange}))) << PrintToString(key);
    }
    EXPECT_THAT(owed.Kept(), IsEmpty());
    EXPECT_THAT(Texts(owed.Hand({kStop})), ElementsAre(kStop.List()));
}

TEST_F(OwedWrites, APageThatLooksAfterItAgainTakesItBackAndTheModeStaysOn)
{
    StartCalibration();
    static_cast<void>(owed.Hand({kStop, kTimeline}));
    EXPECT_TRUE(owed.TakeBack(Param::CalibrationState));
    EXPECT_FALSE(owed.TakeBack(Param::CalibrationState));
    EXPECT_THAT(Owed(owed), ElementsAre(kTimeline.values));
    EXPECT_THAT(ModesOn(modes), ElementsAre(kStop.List()));
}

TEST_F(OwedWrites, TheUserIsToldOnceOfEachWrite)
{
    static_cast<void>(owed.Hand({kTimeline}));
    const std::uint32_t id = owed.Kept()[0].id;
    EXPECT_TRUE(owed.Tell(id));
    EXPECT_FALSE(owed.Tell(id)) << "another window asks";
    EXPECT_FALSE(owed.Tell(id + 1)) << "no such write";
}

// What the positioner refuses goes back into the queue, to be written again after a pause, a few times in a row and a
// few times more at the DTM's own times, and only while it is still owed and the line lets it; it is on its way all the
// while. A write of the user's asked in a pause holds none of its tries back: the queue has them go first, and the
// user's write settles what it chose after.
TEST_F(OwedWrites, ARefusedWriteGoesBackIntoTheQueueAFewTimesAtMost)
{
    enum class Meanwhile { Nothing, TakenBack, UsersWrite, HandedAgain };
    const struct {
        const char* name;
        int refusals; ///< before the positioner takes it
        int requeues; ///< that the queue takes: the line is up until then
        Meanwhile inTheFirstPause;
        int expectedTries;
        bool expectedKept;
    } cases[] = {
        {"taken at once", 0, 9, Meanwhile::Nothing, 1, false},
        {"busy once", 1, 9, Meanwhile::Nothing, 2, false},
        {"busy every time", 9, 9, Meanwhile::Nothing, COwedWrites::kMostTries + COwedWrites::kMostOwnTries, true},
        {"the line goes after the first try", 9, 0, Meanwhile::Nothing, 1, true},
        {"taken back in the first pause", 9, 9, Meanwhile::TakenBack, 1, false},
        {"the user writes it in the first pause", 9, 9, Meanwhile::UsersWrite,
         COwedWrites::kMostTries + COwedWrites::kMostOwnTries, true},
        // The newer write takes the waiting sending over, with tries of its own.
        {"handed again in the first pause", 9, 9, Meanwhile::HandedAgain,
         1 + COwedWrites::kMostTries + COwedWrites::kMostOwnTries, true},
    };
    OwedWrite newer = kTimeline;
    newer.values[0].value = L"0";
    for (const auto& [name, refusals, requeues, inTheFirstPause, expectedTries, expectedKept] : cases) {
        CDeviceModes caseModes;
        COwedWrites caseOwed{caseModes};
        std::optional<CommandRequest> next = caseOwed.Hand({kTimeline}).at(0);
        std::wstring expectedList = kTimeline.List();
        int tries = 0;
        int queuedAgain = 0;
        auto delivery = COwedWrites::Delivery::Left;
        for (int turn = 0; next; ++turn) {
            const CommandRequest sending = *std::exchange(next, std::nullopt);
            delivery = caseOwed.Deliver(
                sending,
                [&](const std::wstring& list) {
                    EXPECT_EQ(list, expectedList) << name;
                    EXPECT_THAT(caseOwed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true))) << name;
                    return ++tries > refusals ? Outcome::Taken : Outcome::Refused;
                },
                [&](const CommandRequest& again, std::chrono::milliseconds pause) {
                    // Half a second apart in a row, then the DTM's own pauses.
                    const int own =
                        tries - (inTheFirstPause == Meanwhile::HandedAgain ? 1 : 0) - COwedWrites::kMostTries + 1;
                    EXPECT_EQ(pause, own < 1 ? COwedWrites::kRetryWait : COwedWrites::OwnWait(own)) << name;
                    EXPECT_EQ(again.serial, sending.serial) << name;
                    if (queuedAgain == requeues)
                        return false;
                    ++queuedAgain;
                    next = again;
                    return true;
                });
            if (delivery != COwedWrites::Delivery::Again)
                break;
            EXPECT_THAT(caseOwed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true))) << name << ", between tries";
            if (turn == 0 && inTheFirstPause == Meanwhile::TakenBack)
                caseOwed.TakeBack(Param::EventTimelineConfig);
            if (turn == 0 && inTheFirstPause == Meanwhile::UsersWrite) {
                ASSERT_NE(
                    caseOwed.OnUserWrite({{Param::EventTimelineConfig, L"1"}}, Chose({Param::EventTimelineConfig})), 0u)
                    << name;
            }
            if (turn == 0 && inTheFirstPause == Meanwhile::HandedAgain) {
                EXPECT_THAT(caseOwed.Hand({newer}), IsEmpty()) << name;
                expectedList = newer.List();
            }
        }
        EXPECT_EQ(delivery, tries > refusals ? COwedWrites::Delivery::Taken : COwedWrites::Delivery::Left) << name;
        EXPECT_EQ(tries, expectedTries) << name;
        // Not taken, it is owed and no longer on its way: the next connection, a retry or a release sends it.
        EXPECT_THAT(caseOwed.Kept(), SizeIs(expectedKept ? 1 : 0)) << name;
        EXPECT_THAT(caseOwed.Kept(), Each(Field(&OwedWrite::onItsWay, false))) << name;
    }
}

// A user's write that concerns a refused write ends, dropped, while the write's sending waits for its next try: that
// sending writes it at its turn, with the tries that it has left, and no second one piles up.
TEST_F(OwedWrites, AUsersWriteThatEndsInAPauseLeavesTheWaitingTryAsItIs)
{
    ASSERT_EQ(owed.Deliver(owed.Hand({kTimeline}).at(0), refuse, keep), COwedWrites::Delivery::Again);
    const std::uint64_t user =
        owed.OnUserWrite({{Param::EventTimelineConfig, L"1"}}, Chose({Param::EventTimelineConfig}));
    EXPECT_THAT(owed.OnUserWriteEnded(user, false), IsEmpty());
    CommandRequest next = requeued.at(0);
    while (owed.Deliver(next, refuse, keep) == COwedWrites::Delivery::Again)
        next = requeued.back();
    EXPECT_EQ(writes, COwedWrites::kMostTries + COwedWrites::kMostOwnTries);
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
}

// A sending asked before the user's write of its values goes at its turn, and so do its tries after a refusal, which
// the queue keeps before the user's write, since they share a value; the user's write then settles what it chose, and
// the rest goes out again.
TEST_F(OwedWrites, ASendingAskedBeforeTheUsersWriteGoesWithItsTriesAndTheUsersWriteSettlesIt)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl});
    ASSERT_THAT(sent, SizeIs(1));
    ASSERT_TRUE(sent[0].values);
    EXPECT_THAT(sent[0].values->sends, UnorderedElementsAre(Param::ControlEnable, Param::PARAMETER_CmdPctDigital))
        << "the queue orders it by the values that it writes";
    const std::uint64_t first = owed.OnUserWrite({{Param::ControlEnable, L"1"}}, Chose({Param::ControlEnable}));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::waits, true)));

    CommandRequest next = sent[0];
    while (owed.Deliver(next, refuse, keep) == COwedWrites::Delivery::Again)
        next = requeued.back();
    EXPECT_EQ(writes, COwedWrites::kMostTries + COwedWrites::kMostOwnTries)
        << "the sending asked before the user's write goes, with its tries";
    EXPECT_THAT(Texts(owed.OnUserWriteEnded(first, true)),
                ElementsAre(OwedWrite{.values = {{Param::PARAMETER_CmdPctDigital, L"42.5"}}}.List()))
        << "what the user chose is the user's";
}

// A write handed again while its sending waits for its next try takes that try over; a write of the user's asked
// meanwhile, which the queue keeps behind the try, leaves it to write the newer write at its turn.
TEST_F(OwedWrites, AWriteHandedAgainWhileItsSendingWaitsForItsTryIsWrittenByThatTry)
{
    ASSERT_EQ(owed.Deliver(owed.Hand({kTimeline}).at(0), refuse, keep), COwedWrites::Delivery::Again);
    OwedWrite newer = kTimeline;
    newer.values[0].value = L"0";
    EXPECT_THAT(owed.Hand({newer}), IsEmpty()) << "nothing piles up";
    owed.OnUserWrite({{Param::EventTimelineConfig, L"1"}}, Chose({Param::EventTimelineConfig}));
    EXPECT_THAT(Deliver(owed, requeued.at(0), false), ElementsAre(newer.List()));
}

// A sending that waits for the device to tell who it is is not under way: its write awaits telling, for as long as the
// queue holds it so. A write handed again in its place waits in the same place, and goes once the sending has its turn.
TEST_F(OwedWrites, ASendingThatWaitsForTheDeviceLeavesItsWriteToBeTold)
{
    OwedWrite untold = kTimeline;
    const std::vector<CommandRequest> sent = owed.Hand({untold});
    ASSERT_THAT(sent, SizeIs(1));
    parked.push_back(sent[0].serial);
    owed.OnParked(sent[0]);
    EXPECT_TRUE(owed.Carries(sent[0]));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
    EXPECT_THAT(owed.Hand({untold}), IsEmpty()) << "the waiting sending writes it";
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
    EXPECT_THAT(owed.SendOnNewConnection(), IsEmpty());
    const std::vector<OwedWrite> told = owed.TellAll();
    EXPECT_THAT(told, SizeIs(1));

    // The device has told who it is: the sending goes in its place, and is on its way again.
    parked.clear();
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, true)));
    EXPECT_THAT(Deliver(owed, sent[0], true), ElementsAre(untold.List()));
    EXPECT_THAT(owed.Kept(), IsEmpty());
    EXPECT_FALSE(owed.Carries(sent[0]));
}

// The keeper and the queue together, on a clock that the test moves: a refused write waits in the queue for its next
// try, and what is queued behind it is carried out meanwhile. The tries come no sooner than their pause.
TEST_F(OwedWrites, WhileARefusedWriteWaitsForItsNextTryTheQueueCarriesOutTheRest)
{
    std::atomic<long long> now = 0;
    std::mutex lock;
    std::vector<std::pair<long long, std::wstring>> done; ///< when, and what
    const auto ran = [&](const std::wstring& what) {
        std::lock_guard guard(lock);
        return std::ranges::count(done, what, &std::pair<long long, std::wstring>::second) > 0;
    };
    std::optional<CRequestQueue> queue;
    queue.emplace(
        [&](const CommandRequest& request) {
            if (!COwedWrites::IsOwedWrite(request)) {
                std::lock_guard guard(lock);
                done.emplace_back(now.load(), request.text);
                return;
            }
            static_cast<void>(owed.Deliver(
                request,
                [&](const std::wstring&) {
                    std::lock_guard guard(lock);
                    done.emplace_back(now.load(), L"owed");
                    return Outcome::Refused;
                },
                [&](const CommandRequest& again, std::chrono::milliseconds pause) {
                    return queue->PushLater(again, pause);
                }));
        },
        [&] { return CRequestQueue::Queue::Clock::time_point(std::chrono::milliseconds(now.load())); });
    const auto request = [&](const wchar_t* text) {
        ASSERT_TRUE(queue->Push({.text = text}));
        ASSERT_TRUE(WaitUntilWithMessagePump([&] { return ran(text); }, 30'000)) << PrintToString(text);
    };
    const auto advance = [&](long long milliseconds) {
        now += milliseconds;
        queue->Wake();
    };

    ASSERT_TRUE(owed.Queue(*queue, owed.Hand({kTimeline})));
    request(L"read");
    advance(COwedWrites::kRetryWait.count() - 1);
    request(L"write");
    advance(1);
    request(L"upload");
    advance(COwedWrites::kRetryWait.count());
    request(L"list");
    // Then the DTM's own tries, each after a pause twice the one before.
    const wchar_t* const ownTurns[] = {L"own 1", L"own 2", L"own 3"};
    for (int own = 1; own <= COwedWrites::kMostOwnTries; ++own) {
        advance(COwedWrites::OwnWait(own).count() - 1);
        request(L"read again");
        advance(1);
        request(ownTurns[own - 1]);
        std::lock_guard guard(lock);
        std::erase(done, std::pair<long long, std::wstring>(now.load() - 1, L"read again"));
    }
    // Given up: it is owed, and nothing of it waits.
    advance(COwedWrites::OwnWait(COwedWrites::kMostOwnTries + 1).count());
    request(L"last");
    EXPECT_TRUE(queue->IsEmpty());
    queue->Stop(true);
    const long long pause = COwedWrites::kRetryWait.count();
    const long long first = COwedWrites::OwnWait(1).count();
    EXPECT_THAT(done, ElementsAre(Pair(0, L"owed"), Pair(0, L"read"), Pair(pause - 1, L"write"), Pair(pause, L"owed"),
                                  Pair(pause, L"upload"), Pair(2 * pause, L"owed"), Pair(2 * pause, L"list"),
                                  Pair(2 * pause + first, L"owed"), Pair(2 * pause + first, L"own 1"),
                                  Pair(2 * pause + 3 * first, L"owed"), Pair(2 * pause + 3 * first, L"own 2"),
                                  Pair(2 * pause + 7 * first, L"owed"), Pair(2 * pause + 7 * first, L"own 3"),
                                  Pair(2 * pause + 15 * first, L"last")));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::onItsWay, false)));
}

// A sending is on its way only once the queue has it: one that the queue refuses, or whose queueing throws, is sent
// again by a retry or a release.
TEST_F(OwedWrites, ASendingThatCouldNotBeQueuedIsNotOnItsWay)
{
    const std::vector<CommandRequest> sendings = owed.Hand({kStop, kTimeline});
    EXPECT_THROW(owed.Queue([](const CommandRequest&) -> bool { throw std::runtime_error("no worker"); }, sendings),
                 std::runtime_error);
    EXPECT_THAT(owed.Kept(), Each(Field(&OwedWrite::onItsWay, false)));
    EXPECT_FALSE(owed.Queue([](const CommandRequest&) { return false; }, owed.SendAgain()));
    EXPECT_THAT(owed.Kept(), Each(Field(&OwedWrite::onItsWay, false)));
    EXPECT_THAT(Texts(owed.SendAgain()), ElementsAre(kStop.List(), kTimeline.List()));
}

// With no window open the DTM tells the user itself: of what it no longer tries to deliver, once, and of what is given
// up together in one message. A message that could not be shown has told nobody.
TEST_F(OwedWrites, TellsOnceOfWhatIsNeitherOnItsWayNorWaitingOnTheUser)
{
    StartHdrl(modes, L"0", L"42.5");
    const std::vector<CommandRequest> sent = owed.Hand({kHdrl, kTimeline, kStop});
    EXPECT_THAT(owed.TellAll(), IsEmpty()) << "all are on their way";
    Deliver(owed, sent[1], false);
    EXPECT_THAT(owed.TellAll(), IsEmpty()) << "the others are still on their way";
    Deliver(owed, sent[0], false);
    Deliver(owed, sent[2], false);
    const std::uint64_t user = owed.OnUserWrite({{Param::CalibrationState, L"1"}}, Chose({Param::CalibrationState}));
    ASSERT_NE(user, 0U);
    // The HDRL originals were told of already; the stop waits on the user's newer choice.
    const std::vector<OwedWrite> told = owed.TellAll();
    EXPECT_THAT(told, ElementsAre(Field(&OwedWrite::stillOnKey, std::wstring(L"EVENTLOG_STILL_OFF"))));
    EXPECT_THAT(owed.TellAll(), IsEmpty());
    // A message that could not be shown has told nobody.
    owed.Untell(told);
    EXPECT_THAT(owed.TellAll(), ElementsAre(Field(&OwedWrite::stillOnKey, std::wstring(L"EVENTLOG_STILL_OFF"))));
    // The user's write failed: the stop goes out again at once, and is told of once it is given up.
    const std::vector<CommandRequest> again = owed.OnUserWriteEnded(user, false);
    ASSERT_THAT(Texts(again), ElementsAre(kStop.List()));
    EXPECT_THAT(owed.TellAll(), IsEmpty());
    Deliver(owed, again[0], false);
    EXPECT_THAT(owed.TellAll(), ElementsAre(Field(&OwedWrite::stillOnKey, std::wstring(L"STROKECAL_STILL_ON"))));
}

// Whatever the DTM may keep at once it answers in one document, which its windows must be able to read: a write of
// every kind that is kept, those that pages hand and those of the signature test and the trending that the DTM keeps
// at a release, with every identity, flag and value at its longest. The document is bounded by the largest set times
// the most writes that a document may hold.
TEST(OwedWriteDocument, TheLargestSetTheDtmKeepsIsOneThatItsWindowsRead)
{
    const std::wstring longestValue(OwedWrite::kMostValueCharacters, L'9');
    OwedWrite longest;
    std::vector<OwedWrite> kept;
    for (const OwedWriteKind& kind : OwedWriteKind::All()) {
        OwedWrite write{.modeKey = kind.endKey,
                        .modeValue = kind.endValue ? kind.endValue : L"",
                        .stillOnKey = kind.stillOnKey,
                        .told = true,
                        .id = std::numeric_limits<std::uint32_t>::max(),
                        .onItsWay = true,
                        .waits = true};
        for (const OwedWriteKind::Parameter& parameter : kind.parameters)
            write.values.push_back({parameter.id, longestValue});
        if (OwedWrite::Write({write}).size() > OwedWrite::Write({longest}).size())
            longest = write;
        kept.push_back(std::move(write));
    }
    ASSERT_LE(kept.size(), OwedWriteKind::MostKept());
    EXPECT_EQ(OwedWrite::Read(OwedWrite::Write(kept)), kept);

    const std::size_t root = OwedWrite::Write({}).size();
    EXPECT_LE(root + OwedWriteKind::MostKept() * (OwedWrite::Write({longest}).size() - root),
              OwedWrite::kMostCharacters);

    // A value longer than any number is refused as the document is read.
    OwedWrite tooLong = kTimeline;
    tooLong.values[0].value = longestValue + L"9";
    EXPECT_THROW(OwedWrite::Read(OwedWrite::Write({tooLong})), std::runtime_error);
}

// A release puts the positioner back from every mode, but ends a mode only once the positioner has taken its write:
// what it does not take stays owed, with its mode on, for the next connection.
TEST_F(OwedWrites, AReleaseSendsAllThatIsOwedAndKeepsWhatItCouldNotDeliver)
{
    StartCalibration();
    modes.Record(ItemName::kSetCmdCalibration, ItemName::kOn);
    const std::vector<CommandRequest> handed = owed.Hand({kStop, kTimeline});
    for (const CommandRequest& request : handed)
        Deliver(owed, request, false);

    const std::vector<CommandRequest> atRelease = SendAtRelease(modes, owed);
    // The page's stop puts the calibration back; the command calibration has only its mode.
    EXPECT_THAT(Texts(atRelease), UnorderedElementsAre(kStop.List(), kTimeline.List(), List(Param::CmdConfig, L"0")));
    for (const CommandRequest& request : atRelease)
        Deliver(owed, request, request.text == kTimeline.List());
    EXPECT_THAT(Owed(owed), UnorderedElementsAre(kStop.values, ElementsAre(Value{Param::CmdConfig, L"0"})));
    EXPECT_THAT(ModesOn(modes), UnorderedElementsAre(kStop.List(), List(Param::CmdConfig, L"0")));

    // The next connection delivers them, and only then do the modes end.
    for (const CommandRequest& request : owed.SendOnNewConnection())
        Deliver(owed, request, true);
    EXPECT_THAT(owed.Kept(), IsEmpty());
    EXPECT_THAT(ModesOn(modes), IsEmpty());
}

// The frame takes the channel back while the calibration page is shown, and the page, left only as its window goes
// offline, hands its stop after the release's. Once the positioner has taken the release's stop, nothing of that run is
// owed; the run started next is, whose stop the positioner refuses at the release.
TEST_F(OwedWrites, APageLeftAfterTheReleasePutItsRunBackOwesOnlyWhatWasRefused)
{
    StartCalibration();
    for (const CommandRequest& request : SendAtRelease(modes, owed))
        EXPECT_THAT(Deliver(owed, request, true), ElementsAre(kStop.List()));
    EXPECT_THAT(owed.Hand({kStop}), IsEmpty());
    EXPECT_THAT(owed.Kept(), IsEmpty());
    EXPECT_THAT(ModesOn(modes), IsEmpty());

    StartCalibration();
    for (const CommandRequest& request : SendAtRelease(modes, owed))
        EXPECT_THAT(Deliver(owed, request, false), ElementsAre(kStop.List()));
    EXPECT_THAT(Texts(owed.Hand({kStop})), ElementsAre(kStop.List()));
    EXPECT_THAT(Owed(owed), ElementsAre(kStop.values));
    EXPECT_THAT(ModesOn(modes), ElementsAre(kStop.List()));
}

// Whatever value the user gives a parameter of an owed write, the write is settled by it parameter by parameter once it
// ends: what the positioner took of what the user chose is the user's, and the rest of the owed write goes out again
// at once, or by the sending that a new connection queued behind the user's write meanwhile, at its turn; its mode ends
// once nothing of it is left.
TEST_F(OwedWrites, TheUsersNewerChoiceSettlesWhatThePositionerTookOfItAndTheRestGoesOut)
{
    const Value command{Param::PARAMETER_CmdPctDigital, L"42.5"};
    const Value source{Param::ControlEnable, L"0"};
    const std::vector<Value> both{{Param::PARAMETER_CmdPctDigital, L"42.50"}, {Param::ControlEnable, L"1"}};
    const std::vector<ParameterId> none;
    const std::vector<ParameterId> theCommand{Param::PARAMETER_CmdPctDigital};
    const std::vector<ParameterId> another{Param::PARAMETER_CmdPct};
    const std::vector<Choice> theSource = Chose({Param::ControlEnable});
    const std::vector<Choice> bothChosen = Chose({Param::PARAMETER_CmdPctDigital, Param::ControlEnable});
    // A command of a list alone: the source that the valve is to follow it by is the user's too, once it is taken.
    const std::vector<Choice> followed{{Param::PARAMETER_CmdPctDigital, Param::PARAMETER_CmdPctDigital},
                                       {Param::ControlEnable, Param::PARAMETER_CmdPctDigital}};
    const struct {
        const char* name;
        std::vector<Value> gives;
        std::vector<Choice> chosen;
        const std::vector<ParameterId>* taken; ///< null: all that it gives
        std::vector<Value> left;
    } cases[] = {
        {"another source", {{Param::ControlEnable, L"1"}}, theSource, nullptr, {command}},
        {"the old command itself, alone", {command}, Chose({Param::PARAMETER_CmdPctDigital}), nullptr, {source}},
        {"the old command itself, to be followed", {command}, followed, nullptr, {}},
        {"a command refused, to be followed", {command}, followed, &none, {command, source}},
        {"a command with the source that it is followed by", both, bothChosen, nullptr, {}},
        {"a source whose command takes the model's along", both, theSource, nullptr, {command}},
        {"refused", both, bothChosen, &none, {command, source}},
        {"one of several commands", both, bothChosen, &theCommand, {source}},
        {"only what is not owed", both, bothChosen, &another, {command, source}},
    };
    for (const auto& [name, gives, chosen, taken, left] : cases) {
        for (const bool connectionMeanwhile : {false, true}) {
            SCOPED_TRACE(connectionMeanwhile ? "a new connection meanwhile" : "nothing meanwhile");
            CDeviceModes caseModes;
            COwedWrites caseOwed{caseModes};
            StartHdrl(caseModes, L"0", L"42.5");
            const std::vector<CommandRequest> sent = caseOwed.Hand({kHdrl});
            Deliver(caseOwed, sent[0], false);
            const std::uint64_t serial = caseOwed.OnUserWrite(gives, chosen);
            ASSERT_NE(serial, 0U) << name;
            EXPECT_THAT(caseOwed.Kept(), ElementsAre(Field(&OwedWrite::waits, true))) << name;
            std::vector<CommandRequest> behind;
            if (connectionMeanwhile) {
                behind = caseOwed.SendOnNewConnection();
                ASSERT_THAT(behind, SizeIs(1)) << name;
            }

            std::vector<CommandRequest> again =
                taken ? caseOwed.OnUserWriteEnded(serial, *taken) : caseOwed.OnUserWriteEnded(serial, true);
            if (connectionMeanwhile) {
                EXPECT_THAT(again, IsEmpty()) << name << ": the sending queued behind writes what is left";
                again = behind;
            }
            if (left.empty()) {
                EXPECT_THAT(caseOwed.Kept(), IsEmpty()) << name;
                EXPECT_THAT(ModesOn(caseModes), IsEmpty()) << name;
                if (connectionMeanwhile)
                    EXPECT_THAT(Deliver(caseOwed, behind[0], true), IsEmpty()) << name;
                else
                    EXPECT_THAT(again, IsEmpty()) << name;
                continue;
            }
            EXPECT_THAT(Owed(caseOwed), ElementsAre(left)) << name;
            OwedWrite rest = kHdrl;
            rest.values = left;
            ASSERT_THAT(again, SizeIs(1)) << name << ": goes out at once";
            EXPECT_THAT(ModesOn(caseModes), Not(IsEmpty())) << name;
            // Once the positioner has taken the rest, nothing is owed and the mode has ended.
            EXPECT_THAT(Deliver(caseOwed, again[0], true), ElementsAre(rest.List())) << name;
            EXPECT_THAT(caseOwed.Kept(), IsEmpty()) << name;
            EXPECT_THAT(ModesOn(caseModes), IsEmpty()) << name;
        }
    }
}

// A page hands the same write again while a write of the user's that concerns it is on its way: the new one is settled
// by it too, and its sending, queued behind the user's write, writes only what that left, so that the user's choice is
// not written over.
TEST_F(OwedWrites, AWriteHandedAgainIsSettledByTheSameWritesOfTheUsers)
{
    StartHdrl(modes, L"0", L"42.5");
    Deliver(owed, owed.Hand({kHdrl})[0], false);
    const std::uint64_t user = owed.OnUserWrite({{Param::ControlEnable, L"1"}}, Chose({Param::ControlEnable}));
    const std::vector<CommandRequest> behind = owed.Hand({kHdrl});
    ASSERT_THAT(behind, SizeIs(1));
    EXPECT_THAT(owed.Kept(), ElementsAre(Field(&OwedWrite::waits, true)));
    EXPECT_THAT(owed.SendAgain(), IsEmpty()) << "one sending is on its way";
    EXPECT_THAT(owed.OnUserWriteEnded(user, true), IsEmpty());
    OwedWrite rest = kHdrl;
    rest.values = {{Param::PARAMETER_CmdPctDigital, L"42.5"}};
    EXPECT_THAT(Deliver(owed, behind[0], true), ElementsAre(rest.List()));
}

TEST_F(OwedWrites, AWriteOfAnotherParameterConcernsNothingOwed)
{
    static_cast<void>(owed.Hand({kHdrl}));
    EXPECT_EQ(owed.OnUserWrite({{Param::PARAMETER_CmdPct, L"30"}}, Chose({Param::PARAMETER_CmdPct})), 0U);
    EXPECT_THAT(owed.OnUserWriteEnded(0, true), IsEmpty());
    EXPECT_THAT(Owed(owed), ElementsAre(kHdrl.values));
}

// Another window starts the same calibration while the first one's stop is owed: its start overrides the stop, and
// once it is taken the stop is forgotten without ending the new run's mode, which a release still ends.
TEST_F(OwedWrites, AnOverriddenWriteEndsNoModeThatANewerStartHasBegun)
{
    StartCalibration();
    static_cast<void>(owed.Hand({kStop}));
    StartCalibration();
    const std::uint64_t start = owed.OnUserWrite({{Param::CalibrationState, L"1"}}, Chose({Param::CalibrationState}));
    EXPECT_THAT(owed.OnUserWriteEnded(start, true), IsEmpty());
    EXPECT_THAT(owed.Kept(), IsEmpty());
    EXPECT_THAT(ModesOn(modes), ElementsAre(kStop.List()));
}

// A second run that begins while the first one's originals are still owed takes the valve where the first left it:
// those are not its originals.
TEST(DeviceModes, AnHdrlRunWhileOneIsRecordedKeepsTheFirstOriginals)
{
    const std::wstring first = CParameterListBuilder()
                                   .AddParameter(Param::ControlEnable, L"0")
                                   .AddParameter(Param::PARAMETER_CmdPctDigital, L"42.5")
                                   .GetXml();
    CDeviceModes modes;
    StartHdrl(modes, L"0", L"42.5");
    StartHdrl(modes, L"1", L"0");
    EXPECT_THAT(ModesOn(modes), ElementsAre(first));

    CDeviceModes later;
    StartHdrl(later, L"0", L"42.5");
    later.Record(ItemName::kSetHdrlOff, L"");
    StartHdrl(later, L"1", L"12");
    EXPECT_THAT(ModesOn(later), ElementsAre(CParameterListBuilder()
                                                .AddParameter(Param::ControlEnable, L"1")
                                                .AddParameter(Param::PARAMETER_CmdPctDigital, L"12")
                                                .GetXml()));
}

} // namespace
