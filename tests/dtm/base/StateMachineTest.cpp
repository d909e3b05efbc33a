/*
 * Covers the state machine, the tracker that tells observers about its changes, and the observer
 * that turns states into texts for user interfaces. A recording observer keeps each pair of
 * previous and current state and can then react, which lets a test throw or change the state in
 * the middle of a notification. The last test drives the tracker directly, without a machine.
 */
#include "dtm/base/CDTMStateMachine.h"
#include "dtm/base/COnlineStateObserver.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/IUINotifier.h"
#include "tests/dtm/documents/DocumentsFixture.h"

#include <gmock/gmock.h>

using namespace testing;
using enum DtmState;

namespace {

struct Observer : IStateObserver {
    std::vector<std::pair<DtmState, DtmState>> heard;
    std::function<void()> react = [] {};

    void OnStateChanged(DtmState previous, DtmState current, const std::wstring&) override
    {
        heard.emplace_back(previous, current);
        // Runs after the pair is stored, so even an observer that throws has recorded its change.
        react();
    }
};

} // namespace

TEST(StateMachine, ARefusedTransitionNamesBothStatesAndChangesNothing)
{
    CDTMStateMachine machine;
    try {
        machine.SetState(Running, false, {});
        // Reached only if the forbidden change was accepted.
        FAIL();
    } catch (const CBaseException& refusal) {
        EXPECT_EQ(refusal.GetErrorCode(), ErrorCode::InvalidStateTransition);
        EXPECT_EQ(refusal.GetDescription(), L"Up -> Running");
    }
    EXPECT_EQ(machine.GetState(), Up);
    EXPECT_FALSE(machine.IsConditionAllowed(static_cast<Condition>(58)));
    // A number without a name gives a fixed text, so messages can be built from any value.
    EXPECT_EQ(CDTMStateMachine::GetStateName(static_cast<DtmState>(12)), L"?Unknown State?");
}

TEST(StateMachine, ObserversHearTheirChangesEvenWhenAnotherOneFails)
{
    CDTMStateMachine machine;
    CStateTracker& tracker = machine.GetStateTracker();
    Observer failing, ofTransition, ofState, gone;
    failing.react = [] { throw std::runtime_error("no"); };
    // Registered for the same state as ofState, whose notification must survive this exception;
    // SetState must not pass it on either.
    tracker.RegisterStateObserver(Online, failing);
    tracker.RegisterTransitionObserver(GoingOnline, Online, ofTransition);
    tracker.RegisterStateObserver(Online, ofState);
    // Registering returns the handle that Unregister needs; the observer object itself is not
    // enough.
    tracker.Unregister(tracker.RegisterStateObserver(Online, gone));

    machine.SetState(GoingOnline, true, {});
    // Enters Online twice, from GoingOnline and from GoingOffline. The state observer hears both,
    // the transition observer just the first.
    for (const DtmState state : {Online, GoingOffline, Online})
        machine.SetState(state, false, {});
    // Forced, but already in Online: no change, hence no third entry.
    machine.SetState(Online, true, {});

    EXPECT_THAT(ofTransition.heard, ElementsAre(Pair(GoingOnline, Online)));
    EXPECT_THAT(ofState.heard, ElementsAre(Pair(GoingOnline, Online), Pair(GoingOffline, Online)));
    EXPECT_THAT(gone.heard, IsEmpty());
}

TEST(StateMachine, AChangeDuringAnotherOnesNotificationReportsTheStateThatItLeft)
{
    CDTMStateMachine machine;
    machine.SetState(CommunicationSet, true, {});
    Observer slow, online;
    // The inner change runs on another thread and is waited for inside the notification. A machine
    // that held its lock while notifying would block here for good.
    slow.react = [&] { std::thread([&] { machine.SetState(Online, false, {}); }).join(); };
    machine.GetStateTracker().RegisterStateObserver(GoingOnline, slow);
    machine.GetStateTracker().RegisterStateObserver(Online, online);

    machine.SetState(GoingOnline, false, {});

    // The inner change must name GoingOnline as the state it left, although the outer call has not
    // returned yet.
    EXPECT_THAT(online.heard, ElementsAre(Pair(GoingOnline, Online)));
}

namespace {

struct Notifier : IUINotifier {
    std::vector<std::wstring> texts;

    void NotifyAll(NotificationId, const std::wstring& text) override { texts.push_back(text); }
};

std::wstring StateText(const wchar_t* state)
{
    return L"<DTMInfo state='" + std::wstring(state) + L"' />";
}

} // namespace

TEST(OnlineStateObserver, HearsOfConfiguredAndTheStatesWithAChannelUntilItUnregisters)
{
    CStateTracker tracker;
    test::FakeHost host;
    test::FakeStatus status;
    Notifier userInterfaces;
    COnlineStateObserver observer;
    observer.Register(tracker, host, status, userInterfaces);
    // Goes through all states by number, so the texts below follow the order of the enumeration
    // and not that of a real connection.
    for (int state = 0; state <= static_cast<int>(Zombie); ++state)
        tracker.Notify(Up, static_cast<DtmState>(state), {});
    EXPECT_THAT(userInterfaces.texts,
                ElementsAre(StateText(L"Configured"), StateText(L"GoingOffline"), StateText(L"Online"),
                            StateText(L"GoingOnline"), StateText(L"CommunicationSet")));

    observer.Unregister();
    tracker.Notify(GoingOnline, Online, {});
    // Still the five texts from before, so the change to Online was not heard.
    EXPECT_EQ(userInterfaces.texts.size(), 5u);
}
