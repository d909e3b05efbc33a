/*
 * Runs a communication service against a simulated positioner and checks what an exchange returns
 * or throws, what it leaves in the parameter values and what it tells the user interface. The
 * fixture is itself the notifier and the action handler, so the service's calls come back into its
 * lists, while errors for the frame go to a mock. A test injects a fault, starts a request and
 * compares the lists. The fault has to be injected before its exchange, and the notifications
 * cleared between exchanges that are checked separately.
 */
#include "dtm/hart/CHARTCommunicationService.h"

#include "dtm/device_model/CHartBaseLibraryInterfaces.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/hart/CAutoHARTAccessRelease.h"
#include "dtm/hart/CCommunicationProvider.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CThread.h"
#include "dtm/runtime/IUINotifier.h"
#include "tests/dtm/device_model/commands/CommandFixture.h"
#include "tests/dtm/hart/CDtmStub.h"

using testbed::FaultKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = CommunicationRequest::Kind;

namespace {

class CFrameStub : public IDTMNotification {
public:
    MOCK_METHOD(void, SignalParameterChanged, (), (override));
    MOCK_METHOD(bool, SignalSaveRequest, (), (override));
    MOCK_METHOD(void, SignalFunctionChanged, (), (override));
    MOCK_METHOD(void, SignalFunctionFinished, (const std::wstring&, bool), (override));
    MOCK_METHOD(void, SingalApplicationClosed, (const std::wstring&), (override));
    MOCK_METHOD(void, SignalPreparedToRelease, (), (override));
    MOCK_METHOD(void, SignalScanResponse, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(void, SignalError, (const std::wstring&), (override));
    MOCK_METHOD(void, SignalOnlineStateChanged, (bool), (override));
    MOCK_METHOD(void, SignalPreparedToReleaseCommunication, (), (override));
    MOCK_METHOD(void, SignalProgress, (const std::wstring&, int, bool), (override));
    MOCK_METHOD(void, SignalUploadFinished, (const std::wstring&, bool), (override));
    MOCK_METHOD(void, SignalDownloadFinished, (const std::wstring&, bool), (override));
    MOCK_METHOD(void, SignalPrint, (int, bool), (override));
    MOCK_METHOD(bool, SignalAuditTrailTransaction, (bool), (override));
    MOCK_METHOD(void, SignalAuditTrailEvent, (const std::wstring&), (override));
    MOCK_METHOD(void, SignalExplorerEvent1, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(void, SignalExplorerEvent3, (const std::wstring&, const std::wstring&), (override));
    MOCK_METHOD(void, SignalExplorerEvent4, (const std::wstring&, const std::wstring&), (override));
};

// A test body is a derived class and passes this to SetActionHandler, so IActionHandler must be a
// public base. The conversion to IUINotifier takes place inside this class, in the initializer of
// service, so that base can be private.
class CommunicationServiceTest : public CommandFixture, IUINotifier, public IActionHandler {
protected:
    // Command 2 brings the loop current, 12 mA, and the first bytes of the command, 50 %; 6 writes one byte.
    static constexpr unsigned kReadCommand = 2;
    static constexpr unsigned kWriteCommand = 6;

    CommunicationServiceTest()
    {
        client.Initialize(&dtm);
        client.GetMailbox().SetPumpMessages(true);
        access.SetProvider(&client);
        service.SetLibraryInterfaces(CHartBaseLibraryInterfaces(&access, {}));

        auto read = std::make_unique<CHARTCommand>(kReadCommand);
        // The order of the items is the order of the bytes in the answer: four for the float, then
        // two for the word.
        read->AddResponseItem(kFloat);
        read->AddResponseItem(kWord);
        // Code 0 passes and unpacks, 8 passes without unpacking, 16 fails. Code 32 is not listed
        // and serves as the unknown one.
        read->AddResponseCode({0, EResponseCodeType::Success, L"fine"});
        read->AddResponseCode({8, EResponseCodeType::MiscWarning, L"a<b"});
        read->AddResponseCode({16, EResponseCodeType::ModeError, L"no"});
        // The assembler finds a command by its number, the selector finds the number from a
        // parameter and a direction. Read and Write need both entries.
        service.GetAssembler().AddCommand(std::move(read), kReadCommand);
        // Both parameters lead to command 2, so one exchange fills both. Neither is registered for
        // writing, which the test for missing commands relies on.
        service.GetSelector().Register(kFloat, kReadCommand, CommandDirection::Read);
        service.GetSelector().Register(kWord, kReadCommand, CommandDirection::Read);

        auto write = std::make_unique<CHARTCommand>(kWriteCommand);
        write->AddRequestItem(kByte);
        write->AddResponseItem(kByte);
        service.GetAssembler().AddCommand(std::move(write), kWriteCommand);
        service.GetSelector().Register(kByte, kWriteCommand, CommandDirection::Write);
    }
    ~CommunicationServiceTest() override { client.Terminate(); }

    void NotifyAll(NotificationId id, const std::wstring& text) override
    {
        // The text is filed by notification, and the id also goes into order, because separate
        // lists cannot show which of two notifications came first. Clearing notified leaves order
        // as it is.
        notified[id].push_back(text);
        order.push_back(id);
    }
    void HandleAction(std::int32_t id) override { actions.push_back(id); }

    // A failed exchange gives one CommunicationError with an empty text and no response code, but
    // still a complete busy spell. Clearing at the end lets a test call this after each of several
    // failures.
    void ExpectOneFailedExchange()
    {
        EXPECT_THAT(notified[Notification::CommunicationError], ElementsAre(L""));
        EXPECT_THAT(notified[Notification::ResponseCode], IsEmpty());
        ExpectOneBusySpell();
        notified.clear();
    }

    void ExpectOneBusySpell()
    {
        EXPECT_THAT(notified[Notification::DtmInfoChanged],
                    ElementsAre(L"<DTMInfo isCommunicating='1' />", L"<DTMInfo isCommunicating='0' />"));
    }

    std::map<NotificationId, std::vector<std::wstring>> notified;
    std::vector<NotificationId> order;
    std::vector<int> actions;
    testing::NiceMock<CDtmStub> dtm;
    testing::NiceMock<CFrameStub> frame;
    // Refers into dtm, so dtm must be declared, and thus constructed, before it.
    testbed::CPositioner& device = dtm.channel->Device();
    CCommunicationProvider client;
    CHartAccessSynchron access;
    // Declared last, so it is built when the frame, the client and the access object exist and is
    // destroyed before them.
    CHARTCommunicationService service{parameters, frame, *this, this};
};

TEST_F(CommunicationServiceTest, AReadConnectsUnpacksAndReportsItsCode)
{
    // The first parameter marks its command and gets true. kWord is carried by the same command 2,
    // already marked, and gets false.
    EXPECT_TRUE(service.GetOptimizer().MarkCommandOf(kFloat));
    EXPECT_FALSE(service.GetOptimizer().MarkCommandOf(kWord));

    EXPECT_TRUE(service.Read(kFloat));

    EXPECT_EQ(Value(kFloat).GetFloat(), 12);
    // 50 as a float is 0x42480000, and kWord takes the first two bytes, 0x4248.
    EXPECT_EQ(Value(kWord).GetInteger(), 0x4248);
    ExpectOneBusySpell();
    EXPECT_THAT(notified[Notification::ResponseCode],
                ElementsAre(LR"(<ResponseCodeInfo commandNumber="2" commandTransaction="0" responseCode="0" )"
                            LR"(responseCodeType="0" responseCodeDescription="##fine" responseCodeHelp=""/>)"));
    EXPECT_TRUE(service.GetOptimizer().MarkCommandOf(kFloat)) << "what has arrived is no longer on its way";
}

TEST_F(CommunicationServiceTest, OnlyCodeZeroIsUnpackedAndOnlyAWarningPasses)
{
    // Each row is one read with its fault, and text is a fragment of the expected notification.
    // The status 0x88 is reported in decimal, as 136, and the description is escaped for XML.
    const struct {
        testbed::Fault fault;
        bool passes;
        NotificationId notification;
        const wchar_t* text;
    } cases[] = {
        {{FaultKind::ResponseCode, 8},
         true,
         Notification::ResponseCode,
         LR"(Type="1" responseCodeDescription="##a&lt;b")"},
        {{FaultKind::ResponseCode, 16},
         false,
         Notification::ResponseCode,
         LR"(responseCode="16" responseCodeType="4")"},
        {{FaultKind::ResponseCode, 32}, false, Notification::ResponseCode, LR"(responseCode="32" responseCodeType="")"},
        {{FaultKind::CommunicationStatus, 0x88}, false, Notification::CommunicationError, L"136"},
    };
    for (const auto& [fault, passes, notification, text] : cases) {
        notified.clear();
        device.Inject(fault);
        EXPECT_EQ(service.Read(kFloat), passes);
        EXPECT_THAT(notified[notification], ElementsAre(HasSubstr(text)));
    }
    // Even the warning, whose read returned true, has left the value at 0.
    EXPECT_EQ(Value(kFloat).GetFloat(), 0);
    EXPECT_THAT(logged, ElementsAre(L"Unknown response code received"));
}

// 550 and 551 reach every window and name no request: the one that is being served is told of after them, once.
TEST_F(CommunicationServiceTest, AFailureNamesTheRequestBeingServedOnceAfterSayingWhy)
{
    using Serving = CHARTCommunicationService::Serving;
    // As the DTM tells the window whose request it is.
    const auto tell = [&](const wchar_t* request) {
        return [this, request] { NotifyAll(Notification::RequestFailed, request); };
    };
    {
        // Both reads fall within the life of this object and so belong to one request.
        const Serving serving(service, tell(L"7"));
        device.Inject({FaultKind::ResponseCode, 8}); // carried out, but its values are not unpacked
        EXPECT_TRUE(service.Read(kFloat));
        device.Inject({FaultKind::CommunicationError});
        EXPECT_THROW(service.Read(kFloat), CBaseException);
    }
    EXPECT_THAT(notified[Notification::RequestFailed], ElementsAre(L"7"));
    // A distance of 1 means that the request was reported directly after the response code of the
    // first read, although that read returned true. The communication error of the second read
    // then adds no further report.
    EXPECT_EQ(std::ranges::find(order, Notification::RequestFailed) -
                  std::ranges::find(order, Notification::ResponseCode),
              1);

    const struct {
        const wchar_t* request;
        std::optional<testbed::Fault> fault;
    } unnamed[] = {
        {L"8", std::nullopt},                                            // it went well
        {nullptr, testbed::Fault{FaultKind::CommunicationStatus, 0x88}}, // the DTM's own work
    };
    for (const auto& [request, fault] : unnamed) {
        notified.clear();
        // For nullptr the std::function is empty, so there is nothing to call when the exchange
        // fails.
        const Serving serving(service, request ? std::function<void()>(tell(request)) : nullptr);
        if (fault)
            device.Inject(*fault);
        service.Read(kFloat);
        EXPECT_THAT(notified[Notification::RequestFailed], IsEmpty()) << (request ? "8" : "own work");
    }
    notified.clear();
    device.Inject({FaultKind::ResponseCode, 16});
    EXPECT_FALSE(service.Read(kFloat)) << "served outside any request";
    {
        const Serving serving(service, tell(L"9"));
        // No exchange takes place in this scope, so the report comes from Fail alone. That 9 is
        // the one entry also shows that the failed read before it, outside any Serving, was not
        // held over for the next request.
        serving.Fail(); // as the worker does when the request stopped without a report
    }
    EXPECT_THAT(notified[Notification::RequestFailed], ElementsAre(L"9"));
}

TEST_F(CommunicationServiceTest, AnAnswerThatIsMissingOrShortIsAFailedExchange)
{
    for (const testbed::Fault fault : {testbed::Fault{FaultKind::CommunicationError},
                                       {FaultKind::Abort},
                                       {FaultKind::ShortAnswer, 0},
                                       {FaultKind::ShortAnswer, 3}}) {
        device.Inject(fault);
        // Set anew in each round and before the read, because a mock's expectation must precede
        // the call it is meant for.
        EXPECT_CALL(frame, SignalError(std::wstring(L"Error during communication with synchronizer!")));
        EXPECT_THROW(service.Read(kFloat), CBaseException);
        ExpectOneFailedExchange();
    }
    EXPECT_EQ(Value(kFloat).GetFloat(), 0);
    // With the faults used up the same service reads again, so a failed exchange must not leave
    // the access locked.
    EXPECT_TRUE(service.Read(kFloat));
}

TEST_F(CommunicationServiceTest, AnExchangeThatNeverHappensIsAFailedExchange)
{
    service.GetAssembler().GetCommand(kWriteCommand)->AddRequestItem(kMissing);
    EXPECT_FALSE(service.HandleCommunicationRequest({Kind::Write, kByte}));
    ExpectOneFailedExchange();

    Threading::CEvent taken(Threading::EventReset::Manual);
    Threading::CEvent done(Threading::EventReset::Manual);
    // Another thread holds the access while the raw command asks for it. Waiting for taken makes
    // sure the lock is held first, and done must be set before Join, or the two threads would wait
    // for each other.
    const auto other = Threading::CThread::Start([&] {
        const CAutoHARTAccessRelease lock(access, 0);
        taken.Set();
        done.Wait();
    });
    taken.Wait();
    HartResponseStatus status;
    EXPECT_THROW(service.ExecuteRawCommand({kReadCommand}, status), CBaseException);
    done.Set();
    other.Join(false);
    ExpectOneFailedExchange();

    service.SetLibraryInterfaces(CHartBaseLibraryInterfaces(nullptr, {}));
    EXPECT_FALSE(service.HandleCommunicationRequest({Kind::Read, kFloat}));
    ExpectOneFailedExchange();

    // The three requests were announced as busy and then as failed, yet the device saw no
    // exchange.
    EXPECT_THAT(device.Exchanges(), IsEmpty());
}

TEST_F(CommunicationServiceTest, AFailureWhileUnpackingEndsTheBusySpell)
{
    // The device answers normally, and the failure comes from the added item afterwards. The
    // exception goes on to the caller, but the busy state must be ended on the way and no response
    // code is reported.
    service.GetAssembler().GetCommand(kReadCommand)->AddResponseItem(kMissing);

    EXPECT_THROW(service.DataExchange({kReadCommand}), std::exception);
    ExpectOneFailedExchange();
}

TEST_F(CommunicationServiceTest, WhatHasNoCommandOrIsInvisibleIsNotSent)
{
    EXPECT_FALSE(service.Read(kByte));
    EXPECT_FALSE(service.Write(kFloat));
    EXPECT_FALSE(service.HandleCommunicationRequest({static_cast<Kind>(5)}));
    Parameter(kFloat).SetVisible(false);
    EXPECT_FALSE(service.HandleCommunicationRequest({Kind::Read, kFloat}));

    // This checks the map itself. Looking up notified[id] would insert an empty entry, so no such
    // lookup may come before it.
    EXPECT_THAT(notified, IsEmpty());
    EXPECT_THAT(logged,
                ElementsAre(L"No command to read parameter with ID 1", L"No command to write parameter with ID 5",
                            L"Can't find an identifier to write parameter.name", L"Unknown request"));
}

TEST_F(CommunicationServiceTest, AWriteRunsItsActionAndReadsItsDependentsAgain)
{
    service.SetActionHandler(this);
    Parameter(kByte).SetThirdActionId(3);
    Parameter(kFloat).SetSecondActionId(2);
    // After writing kByte the service reads kFloat again by itself, which is why the value ends at
    // 12 though no read is asked for.
    Parameter(kByte).AddDependentParameter(Parameter(kFloat));
    Value(kByte).SetInteger(9);

    EXPECT_TRUE(service.HandleCommunicationRequest({Kind::Write, kByte}));

    EXPECT_THAT(device.Writes(), ElementsAre(testbed::VariableWrite{Param::polling_address, 9}));
    // The third action of the written parameter comes first, then the second action of the
    // dependent one.
    EXPECT_THAT(actions, ElementsAre(3, 2));
    EXPECT_EQ(Value(kFloat).GetFloat(), 12);
}

// A named command is answered as a read is; only a raw one and a suppressed read say nothing of the code.
TEST_F(CommunicationServiceTest, RawAndSuppressedCommandsReportNoCode)
{
    HartResponseStatus status;
    // The answer is returned as hex text and not unpacked: 41400000 is 12 as a float and 42480000
    // is 50, while kFloat still holds 0.
    EXPECT_EQ(service.ExecuteRawCommand({kReadCommand}, status), L"4140000042480000");
    EXPECT_EQ(Value(kFloat).GetFloat(), 0);
    EXPECT_THAT(notified[Notification::ResponseCode], IsEmpty());

    EXPECT_TRUE(service.HandleCommunicationRequest(
        {.kind = Kind::Command, .text = L"<CommandIdentifier commandNumber='2' commandTransaction='0'/>"}));
    EXPECT_EQ(Value(kFloat).GetFloat(), 12);
    EXPECT_THAT(notified[Notification::ResponseCode], ElementsAre(HasSubstr(LR"(responseCode="0")")));

    notified.clear();
    service.SetSuppressResponseCodeReport(true);
    EXPECT_TRUE(service.Read(kFloat));
    EXPECT_THAT(notified[Notification::ResponseCode], IsEmpty());
}

} // namespace
