/*
 * Drives the HART access and its communication client against a simulated positioner and checks
 * what is left of the connection and of the DTM's state when a request fails, the frame aborts, a
 * wait is cut short or the client goes. The access calls the client, which gets its channel from
 * the DTM stub and waits for the answer while messages are pumped. Hooks in the stub and a timer
 * in the message loop place an event at a chosen point of a request.
 */
#include "dtm/hart/CAutoHARTAccessRelease.h"
#include "dtm/hart/CCommunicationProvider.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/MessagePump.h"
#include "tests/dtm/hart/CDtmStub.h"

#include <gmock/gmock.h>

#include <atomic>

using testbed::FaultKind;
using testing::ElementsAre;
using testing::HasSubstr;
using ConnectionState = CCommunicationProvider::ConnectionState;

namespace {

// An upper bound only: a wait that succeeds ends sooner, and one that never would fails the test
// instead of hanging it.
constexpr DWORD kWaitLimit = 30'000;

// Gives nullopt when the action succeeds. An exception of another type is not caught and fails the
// test.
std::optional<ErrorCode> FailureOf(const std::function<void()>& action)
{
    try {
        action();
        return std::nullopt;
    } catch (const CBaseException& failure) {
        return failure.GetErrorCode();
    }
}

class CommunicationClientTest : public testing::Test {
protected:
    CommunicationClientTest()
    {
        client->Initialize(&dtm);
        // The timer of WhileWaiting fires only if the waiting thread dispatches messages.
        client->GetMailbox().SetPumpMessages(true);
        access.SetConnectionParameters(L"FV-101", 3, L"Plant");
        // The access gets the address of the client inside the optional, so it must not be used
        // once the client has been reset.
        access.SetProvider(&*client);
    }

    std::optional<ErrorCode> Connect()
    {
        return FailureOf([&] { access.Reconnect(); });
    }

    std::optional<ErrorCode> ReadLoopCurrent()
    {
        // The data are two big-endian floats, 12.0 and 50.0: 12 mA lies halfway between 4 and 20
        // mA, which is 50 percent. If the exchange throws, the comparison is skipped and the error
        // code is the result.
        return FailureOf([&] { EXPECT_EQ(access.DataExchange(2, {}, status), L"4140000042480000"); });
    }

    /// Runs the action from the message loop, that is while the next request is being waited for.
    void WhileWaiting(std::function<void()> action)
    {
        // Static because a timer callback cannot capture anything. Only one action can therefore
        // be pending; another call would replace it.
        static std::function<void()> due;
        due = std::move(action);
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            // A timer repeats until it is killed. This comes first, since an action that pumps
            // messages itself could otherwise be entered again.
            KillTimer(nullptr, timer);
            due();
        });
    }

    // Members are destroyed in reverse order: the access goes before the client it points to, and
    // the client before the DTM it reports to.
    testing::NiceMock<CDtmStub> dtm;
    testbed::CPositionerChannel& channel = *dtm.channel;
    std::optional<CCommunicationProvider> client{std::in_place};
    CHartAccessSynchron access;
    HartResponseStatus status;
};

TEST_F(CommunicationClientTest, ConnectsOnceAndExchanges)
{
    EXPECT_EQ(ReadLoopCurrent(), ErrorCode::InvalidCommunicationReference);

    ASSERT_EQ(Connect(), std::nullopt);
    EXPECT_THAT(dtm.states, ElementsAre(DtmState::GoingOnline, DtmState::Online));
    EXPECT_THAT(channel.ConnectDocuments(),
                ElementsAre(AllOf(HasSubstr(L"shortAddress=\"3\""), Not(HasSubstr(L"Plant")))));
    // A second connect fails but leaves the first connection in place.
    EXPECT_EQ(Connect(), static_cast<ErrorCode>(2402));
    EXPECT_TRUE(access.IsConnected());

    EXPECT_EQ(access.DataExchange(19, L"0A0B0C", status), L"0A0B0C");
    EXPECT_EQ(channel.Device().Get(Param::final_assembly_number), 0x0A0B0C);
    EXPECT_EQ(access.DataExchange(129, {}, status), L"");
    // The exchange itself succeeds here: what the device has to say about the command arrives in
    // the status, with no data and without an exception.
    EXPECT_EQ(status.value, 64);
}

TEST_F(CommunicationClientTest, AConnectThatFailsLeavesTheDtmOfflineAndCanBeRepeated)
{
    const std::pair<testbed::ChannelScript, ErrorCode> cases[] = {
        {{.refuseRequests = true}, ErrorCode::RequestDenied},
        {{.failConnects = true}, ErrorCode::CommunicationError},
        {{.parentVersion = L"<FDT/>"}, ErrorCode::NoConnection},
    };
    for (const auto& [script, failure] : cases) {
        // Replaces the whole script, so the fault of one case does not carry over to the next. In
        // the last one the parent's version document has no version in it.
        channel.script = script;
        EXPECT_EQ(Connect(), failure);
        EXPECT_EQ(dtm.GetState(), DtmState::CommunicationSet);
    }

    channel.script = {.parentVersion =
                          L"<FDT xmlns:fdtvers='x-schema:DTMInformationSchema.xml'><ParentVersion>"
                          L"<fdtvers:FDTVersion major='1' minor='2' release='1' build='7'/></ParentVersion></FDT>"};
    EXPECT_EQ(Connect(), std::nullopt);
    EXPECT_EQ(client->GetParentFdtVersion().build, 7);
}

TEST_F(CommunicationClientTest, AnExchangeThatFailsInTheChannelKeepsTheConnection)
{
    Connect();
    channel.Device().Inject({FaultKind::CommunicationError});
    EXPECT_EQ(ReadLoopCurrent(), ErrorCode::CommunicationError);
    channel.script.refuseRequests = true;
    EXPECT_EQ(ReadLoopCurrent(), ErrorCode::RequestDenied);

    // The injected fault was used up by the first exchange, so clearing the script is enough. The
    // exchange then works without a new connect.
    channel.script = {};
    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
}

TEST_F(CommunicationClientTest, TheFramesAbortEndsTheWaitAndTheConnection)
{
    Connect();
    // An abort that names another connection must not touch this one.
    client->OnAbort(L"another connection");
    EXPECT_TRUE(access.IsConnected());

    channel.Device().Inject({FaultKind::Abort});
    EXPECT_EQ(ReadLoopCurrent(), ErrorCode::NoResponse);
    EXPECT_EQ(client->GetConnectionState(), ConnectionState::Aborted);
    EXPECT_EQ(dtm.GetState(), DtmState::CommunicationSet);
    EXPECT_THAT(dtm.argument, HasSubstr(L"abort"));

    // Unlike after Terminate, no new Initialize is needed to connect again.
    EXPECT_EQ(Connect(), std::nullopt);
    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
}

// The worker asks whether it must connect at any moment, also while the client tells the DTM's state of the frame's
// abort: the connection is gone from the abort on, so the exchange that follows connects again instead of failing.
TEST_F(CommunicationClientTest, AConnectionThatTheFrameAbortedIsGoneWhileTheDtmIsToldOfTheAbort)
{
    Connect();
    // The abort is told on the client's own thread.
    std::atomic<bool> connectedWhileTold = true;
    // The hook sets both flags on the client's thread while this one polls, hence the atomics.
    // This one is set last, so once it is seen the other holds the answer. That other starts as
    // true, so a hook that never ran cannot pass for success.
    std::atomic<bool> told = false;
    dtm.beforeState = [&](DtmState next) {
        if (next != DtmState::CommunicationSet)
            return;
        connectedWhileTold = access.IsConnected();
        told = true;
    };
    channel.DropConnection();
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return told.load(); }, kWaitLimit));

    EXPECT_FALSE(connectedWhileTold);
    EXPECT_EQ(Connect(), std::nullopt);
    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
}

// The frame may end the connection after the caller found it up and before its request goes: the device has not had
// the request, and a new connection carries it.
TEST_F(CommunicationClientTest, AnExchangeWhoseConnectionTheFrameEndsBeforeItGoesGoesOnANewConnection)
{
    Connect();
    ASSERT_TRUE(access.IsConnected());
    const std::wstring reference = client->GetCommunicationReference();
    // The stub runs this hook once, so the request that follows on the new connection is not cut
    // off again. OnAbort is called directly so that the client knows of the abort before its
    // request goes.
    dtm.beforeChannel = [&] {
        channel.DropConnection();
        client->OnAbort(reference);
    };

    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
    EXPECT_EQ(channel.ConnectDocuments().size(), 2U);
    EXPECT_THAT(dtm.states, ElementsAre(DtmState::GoingOnline, DtmState::Online, DtmState::CommunicationSet,
                                        DtmState::GoingOnline, DtmState::Online));
}

TEST_F(CommunicationClientTest, TerminationEndsTheWaitAndAbortsTheConnection)
{
    Connect();
    const std::wstring reference = client->GetCommunicationReference();
    // The device gives no answer, so the wait lasts until the timer terminates the client.
    channel.Device().Inject({FaultKind::Silence});
    WhileWaiting([&] { client->Terminate(); });

    EXPECT_EQ(ReadLoopCurrent(), ErrorCode::NoResponse);
    EXPECT_THAT(channel.AbortDocuments(), ElementsAre(L"<?xml version='1.0' ?><FDT>\t<Abort communicationReference='" +
                                                      reference + L"' /></FDT>"));
    EXPECT_EQ(dtm.GetState(), DtmState::CommunicationSet);
    // A terminated client refuses to connect until it has been given a DTM again.
    EXPECT_EQ(Connect(), ErrorCode::NotInitialized);

    client->Initialize(&dtm);
    EXPECT_EQ(Connect(), std::nullopt);
    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
}

TEST_F(CommunicationClientTest, TerminationDuringAConnectLeavesTheDtmOffline)
{
    // With the answer held back, the connect is still waiting when the timer fires.
    channel.HoldAnswers(true);
    WhileWaiting([&] { client->Terminate(); });

    EXPECT_EQ(Connect(), ErrorCode::NoResponse);
    EXPECT_EQ(dtm.GetState(), DtmState::CommunicationSet);
}

TEST_F(CommunicationClientTest, ALimitEndsARunningWaitAndTheLateAnswerIsNotTakenForTheNext)
{
    Connect();
    channel.HoldAnswers(true);
    // A limit of zero also ends the wait that is already running, not just later ones.
    WhileWaiting([&] { client->LimitWaits(0); });
    EXPECT_EQ(FailureOf([&] { access.DataExchange(0, {}, status); }), ErrorCode::NoResponse);

    client->LimitWaits(kWaitLimit);
    // Lets go of the answer to command 0, for which no one waits any more. The next exchange must
    // still get the data of command 2, which ReadLoopCurrent compares.
    channel.HoldAnswers(false);
    EXPECT_EQ(ReadLoopCurrent(), std::nullopt);
}

TEST_F(CommunicationClientTest, DisconnectsAndOffersNoSequences)
{
    Connect();
    EXPECT_THAT(client->GetSupportedProtocols(), HasSubstr(L"036D1498-387B-11D4-86E1-00E0987270B9"));
    EXPECT_EQ(FailureOf([&] { client->SequenceBegin(); }), ErrorCode::NotSupported);

    client->DisconnectRequest(L"1", L"<FDT/>");
    CCommunicationResponse response;
    // The answer is fetched under the id that the request was given, here "1".
    EXPECT_EQ(client->WaitForResponse(L"1", response, kWaitLimit), CResponseMailbox::Result::Received);
    EXPECT_THAT(dtm.states, ElementsAre(DtmState::GoingOnline, DtmState::Online, DtmState::GoingOffline,
                                        DtmState::CommunicationSet));
    EXPECT_EQ(client->GetCommunicationReference(), L"");
}

TEST_F(CommunicationClientTest, AnAnswerThatComesAfterTheClientHasGoneReachesNothing)
{
    Connect();
    // Taken while the client's sink is alive and counted, so the count must end one lower when the
    // sink is gone.
    const long locks = com::Module::LockCount();
    channel.HoldAnswers(true);
    client->TransactionRequest(L"1", L"<FDT><DataExchangeRequest commandNumber='0' communicationReference='" +
                                         client->GetCommunicationReference() + L"'/></FDT>");
    client.reset();
    // Drops the states so far, so that anything found at the end was reported after the client had
    // gone.
    dtm.states.clear();

    channel.DropConnection();
    channel.HoldAnswers(false);

    // The sink goes once the channel has let go of it.
    EXPECT_TRUE(WaitUntilWithMessagePump([&] { return com::Module::LockCount() == locks - 1; }, kWaitLimit));
    EXPECT_THAT(dtm.states, testing::IsEmpty());
}

TEST_F(CommunicationClientTest, TheAccessLockAdmitsOneThreadAtATime)
{
    const auto grantedElsewhere = [&] {
        bool granted = false;
        // The temporary lives for one expression, so a lock granted to the other thread is given
        // back at once and does not disturb the next check.
        Threading::CThread::Start([&] { granted = CAutoHARTAccessRelease(access, 0).IsAccessGranted(); }).Join(false);
        return granted;
    };

    CAutoHARTAccessRelease outer(access, 0);
    {
        CAutoHARTAccessRelease inner(access, 0);
        EXPECT_TRUE(inner.IsAccessGranted());
        // The same thread may take the lock again, and releasing the inner hold leaves the outer
        // one in force: the other thread is still refused below.
        inner.Release();
    }
    EXPECT_FALSE(grantedElsewhere());
    outer.Release();
    EXPECT_TRUE(grantedElsewhere());

    // This thread ends without releasing what it obtained.
    Threading::CThread::Start([&] { access.ObtainOwnership(0); }).Join(false);
    EXPECT_TRUE(grantedElsewhere()) << "an abandoned lock is free";
}

} // namespace
