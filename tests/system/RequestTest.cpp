// The requests of the user interface and of the frame: their admission, their order and the identity check before them.
#include "common/ItemName.h"
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using testbed::FaultKind;
using testbed::Function;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// The tests queue requests at a connected DTM, as its user interface or the frame would, and
// compare what reached the simulated device with what the interface and the frame were told. A
// request is answered twice: the call says at once whether it was admitted, and its outcome comes
// later as a notification, a dialog or a frame event. So a test settles, or waits for a certain
// event, before it looks at the records. The records are cleared between steps, so that a count
// covers only the requests since then. Where the order or length of the queue matters, the worker
// is held while requests are added.
constexpr unsigned kReadTrendConfig = 244;
constexpr unsigned kWriteTrendConfig = 245;
// The number of Param::TrendConfig as the text that a request for one parameter carries.
const std::wstring kTrendConfig = L"728";

class Requests : public ConnectedDtm {
protected:
    // Tells only whether the frame's call was accepted. The end of the function comes later, as a
    // FunctionFinished event whose subject is this invokeId.
    bool Identify(const std::wstring& invokeId)
    {
        return frame.Ask(&IDtm::InvokeFunctionRequest, invokeId, FunctionCallDocument(Function::Identify));
    }

    // Keeps the order in which the frame holds its dialogs, so a test can compare both their
    // number and their sequence.
    std::vector<std::wstring> DialogTypes() const
    {
        std::vector<std::wstring> types;
        for (const testbed::UserMessage& message : frame.Dialogs())
            types.push_back(message.type);
        return types;
    }

    // The content goes into the document unescaped, so a fragment such as an unclosed element
    // spoils the whole document. Callers can check the outcome at once, because the records are
    // cleared before the request and the worker has settled after it.
    void WriteSeveral(const std::wstring& content)
    {
        ClearRecords();
        Request(RequestType::KeptWriteSeveralValues,
                L"<WriteSeveralParameterValues>" + content + L"</WriteSeveralParameterValues>");
        Settle();
    }
};

TEST_F(Requests, TheFirstOneChecksTheIdentityAndTheDtmTakesTheDevicesTag)
{
    device.SetText(Param::tag, L"PCV-4711");
    RequestRead({Param::ControlEnable});
    // The save follows from the new tag, which the DTM reads by a request of its own. Waiting for
    // it first makes sure that this read is over before the records are compared.
    ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
    Settle();

    // Command 0 asks for the identity; one 200 is the requested read and the other is the DTM's
    // own read of the tag.
    EXPECT_THAT(Commands(), ElementsAre(0, 200, 200));
    EXPECT_EQ(frame.Status(L"tag"), L"PCV-4711");
    EXPECT_THAT(frame.Dialogs(), IsEmpty());
    EXPECT_THAT(ui.Texts(Notification::OnlineStateChanged), IsEmpty());
}

// A device that cannot be known as ours, because it is of another kind or because the channel refuses every exchange
// on the connection that the frame named, is reported once and gets nothing. Each request that it does not get fails
// at once, as a failed exchange would, so that no page waits for values that will not come; but a kept write, while the
// device has not told who it is, waits for it and goes on the next connection.
TEST_F(Requests, ADeviceNotKnownAsOursIsReportedOnceAndEachRequestFailsUntilTheChannelIsSetAgain)
{
    // The order of the cases matters: the kept write of the second one ends with 111 in the
    // device, and the first one expects the device not to hold that value.
    const struct {
        const char* name;
        std::function<void()> fault;
        std::vector<unsigned> commands;
        bool keptWriteWaits;
    } cases[] = {
        {"another kind of device",
         [&] { device.Inject({.kind = FaultKind::WrongIdentity, .command = 0}); },
         {0},
         false},
        {"another connection",
         [&] { channel->script.announcedReference = L"0BAD0BAD-0000-4000-8000-000000000001"; },
         {},
         true},
    };
    // Sent as a plain request and not through WriteSeveral, which would clear the records and
    // settle while the requests before it are still being counted.
    const std::wstring writeSeveral = L"<WriteSeveralParameterValues><Parameter id='" +
                                      std::to_wstring(Param::PGainMaxOpn) +
                                      L"' engineeringValue='111'/></WriteSeveralParameterValues>";
    for (const auto& [name, fault, commands, keptWriteWaits] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        // Set before the first request, because that request starts the identity check.
        fault();
        RequestWrite({{Param::PGainMaxOpn, L"111"}});
        RequestRead({Param::ControlEnable});
        Request(RequestType::KeptWriteSeveralValues, writeSeveral);
        Settle();
        // The DTM's own read of the tag, queued behind them when it came online, fails too.
        Settle();
        // A device of another kind is asked for its identity and nothing more; on another
        // connection not even command 0 goes out.
        EXPECT_EQ(Commands(), commands);
        EXPECT_THAT(DialogTypes(), ElementsAre(L"messageStop"));
        // Four errors are the write, the read, the kept write and the DTM's read of the tag. Where
        // the kept write waits, it reports neither an error nor a failure, which leaves three.
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), SizeIs(keptWriteWaits ? 3 : 4));
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralFailed), SizeIs(keptWriteWaits ? 0 : 1));
        EXPECT_NE(ModelNumber(Param::PGainMaxOpn), 111);

        // Has to come before the next connect, or that one would be refused as well. The wrong
        // identity needs no reset, since one command 0 uses it up.
        channel->script.announcedReference.reset();
        ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        RequestRead({Param::ControlEnable});
        Settle();
        EXPECT_THAT(Changed(), Contains(Param::ControlEnable));
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
        EXPECT_THAT(ui.Texts(Notification::OnlineStateChanged), ElementsAre(L"2", L"0"));
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralSucceeded), SizeIs(keptWriteWaits ? 1 : 0));
        // Compared both ways: the kept write that waited must arrive now, and the one reported as
        // failed must not be sent after all.
        EXPECT_EQ(device.Get(Param::PGainMaxOpn) == 111, keptWriteWaits);
    }
}

TEST_F(Requests, AReconnectAnswerThatNamesAnotherConnectionFailsTheRequest)
{
    GoOnline();
    device.Inject({FaultKind::Abort});
    RequestRead({Param::ControlEnable});
    // The lost connection has to be noticed before the channel is given another reference, so that
    // the next request must reconnect and meet it.
    ASSERT_TRUE(testbed::PumpUntil([&] { return !channel->IsConnected(); }));
    ASSERT_TRUE(ui.WaitFor(Notification::CommunicationError));
    // Without this the wait below would be satisfied by the error of the aborted read.
    ClearRecords();

    channel->script.announcedReference = L"0BAD0BAD-0000-4000-8000-000000000001";
    // The request is still admitted; its failure is reported only afterwards.
    ASSERT_TRUE(RequestRead({Param::ControlEnable}));
    ASSERT_TRUE(ui.WaitFor(Notification::CommunicationError));
    EXPECT_THAT(frame.Events(EventKind::ErrorMessage), Not(IsEmpty()));
    EXPECT_THAT(device.Exchanges(), IsEmpty());
}

TEST_F(Requests, IdentifyShowsWhatItFindsAndFinishesEitherWay)
{
    device.Inject({.kind = FaultKind::WrongIdentity, .command = 0});
    ASSERT_TRUE(Identify(L"first"));
    ASSERT_TRUE(Identify(L"second"));
    const auto finished = frame.WaitFor(EventKind::FunctionFinished, 2);

    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->subject, L"second");
    // The first call met the wrong device, and its event carries a true flag all the same.
    EXPECT_TRUE(frame.Events(EventKind::FunctionFinished)[0].flag);
    EXPECT_THAT(DialogTypes(), ElementsAre(L"messageStop", L"messageInformation"));
}

TEST_F(Requests, RestartConnectsAndTellsTheControlOnceTheDeviceIsOnline)
{
    // The false returned here does not mean that nothing happens: the restart shows in the
    // notifications that follow.
    EXPECT_FALSE(frame.SetItem(ItemName::kRestartGui));
    EXPECT_TRUE(ui.WaitFor(Notification::OnlineStateChanged, L"1"));
    EXPECT_TRUE(ui.WaitFor(Notification::ParameterChanged, L"1"));
}

TEST_F(Requests, ASingleWriteOvertakesWhatWaitsAndWaitingReadsCanBeDropped)
{
    GoOnline();
    // With the worker held, the queue's order is settled before anything is sent. The read of 13
    // is dropped, the reads of ControlEnable and 728 stay, and the write of 728 goes ahead of
    // both, which gives 245, 200, 244.
    HoldWorker();
    Request(RequestType::ReadParameter, L"13");
    Request(RequestType::DropQueuedReads);
    RequestRead({Param::ControlEnable});
    Request(RequestType::ReadParameter, kTrendConfig);
    Request(RequestType::DropQueuedReads, {}, Memory::Configuration); // not the device's memory, so it drops nothing
    Request(RequestType::WriteParameter, kTrendConfig);
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Commands(), ElementsAre(kWriteTrendConfig, 200, kReadTrendConfig));
    EXPECT_THAT(ui.Texts(Notification::ResponseCode), SizeIs(2));
}

TEST_F(Requests, AFullQueueRefusesUntilItsLimitIsRaised)
{
    GoOnline();
    HoldWorker();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Request(RequestType::Nothing));
    EXPECT_FALSE(Request(RequestType::Nothing));
    // A request to drop reads needs a place in the queue like any other, so a full queue refuses
    // it too.
    EXPECT_FALSE(Request(RequestType::DropQueuedReads));

    // A refused limit leaves the old one of 20 in force, as the next request shows. With 21
    // exactly one more fits.
    EXPECT_THROW(frame.SetItem(ItemName::kMaxNumberOfWorkerQueueItems, L"-5"), com::Error);
    EXPECT_FALSE(Request(RequestType::Nothing));
    frame.SetItem(ItemName::kMaxNumberOfWorkerQueueItems, L"21");
    EXPECT_TRUE(Request(RequestType::Nothing));
    EXPECT_FALSE(Request(RequestType::Nothing));
    ReleaseWorker();
}

TEST_F(Requests, BadArgumentsFailTheCall)
{
    const auto access = frame.As<IDTMParameterAccess>();
    const com::Bstr junk(L"abc");
    // Starts as true, so that the check below proves that the failing call itself wrote false.
    VARIANT_BOOL accepted = VARIANT_TRUE;
    com::Bstr text;
    long number = 0;

    EXPECT_EQ(access->RequestTransfer(Memory::Diagnosis, 4, junk, &accepted), E_FAIL);
    EXPECT_EQ(accepted, VARIANT_FALSE);
    EXPECT_EQ(access->GetParameterDescription(3, Param::tag, &number, text.Out()), E_FAIL);
    EXPECT_EQ(access->GetUserInterfaceMode(junk, &number), E_FAIL);

    // A missing result pointer is told apart from a bad argument and goes before it: the same junk
    // document gives E_FAIL with a pointer and E_POINTER without one.
    EXPECT_EQ(access->RequestTransfer(Memory::Diagnosis, 15, junk, nullptr), E_POINTER);
    EXPECT_EQ(access->GetParameterDescription(Memory::Diagnosis, Param::tag, nullptr, text.Out()), E_POINTER);
    EXPECT_EQ(access->GetLayoutDescription(Memory::Diagnosis, nullptr), E_POINTER);
    EXPECT_EQ(access->GetUserInterfaceMode(junk, nullptr), E_POINTER);
    // Here the last pointer may be null, and the value is still set.
    EXPECT_EQ(access->SetEngineeringValue(Memory::Diagnosis, Param::PGainMaxOpn, com::Bstr(L"7"), nullptr), S_OK);
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), 7);
}

TEST_F(Requests, EachFunctionHasItsMemory)
{
    for (const auto& [function, expected] :
         {std::pair{Function::Configuration, 1}, {Function::OnlineParameterize, 2}, {Function::Identify, -7}}) {
        // A value that no function stands for. For Identify the call succeeds but leaves the
        // number as it was, so -7 is expected back.
        long mode = -7;
        EXPECT_EQ(
            frame.As<IDTMParameterAccess>()->GetUserInterfaceMode(com::Bstr(FunctionCallDocument(function)), &mode),
            S_OK);
        EXPECT_EQ(mode, expected);
    }
}

TEST_F(Requests, SeveralValuesSucceedOnlyWhenTheDeviceTookThem)
{
    GoOnline();
    const std::wstring freeze = L"<Parameter id='728' engineeringValue='1'/>";
    const std::wstring command = L"<CommandIdentifier commandNumber='245' commandTransaction='0'/>";

    // The list may name its write command or leave it out; both ways the device gets command 245
    // once, not twice.
    for (const std::wstring& content : {freeze, freeze + command}) {
        WriteSeveral(content);
        EXPECT_THAT(Commands(), ElementsAre(kWriteTrendConfig));
        EXPECT_THAT(device.Writes(), ElementsAre(testbed::VariableWrite{Param::TrendConfig, 1}));
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralSucceeded), SizeIs(1));
    }

    // Two refusals, used up by the first two lists below, so the other three have to fail for
    // reasons of their own.
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kWriteProtected, .count = 2});
    const std::wstring failures[] = {freeze, freeze + command,
                                     L"<Parameter id='95' engineeringValue='10'/>", // has no write command
                                     L"<Parameter id='728' engineeringValue='77'/>" + command, L"<unclosed>"};
    for (const std::wstring& content : failures) {
        WriteSeveral(content);
        EXPECT_THAT(device.Writes(), IsEmpty()) << content;
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralFailed), SizeIs(1)) << content;
        EXPECT_THAT(ui.Texts(Notification::WriteSeveralSucceeded), IsEmpty()) << content;
    }

    // What the positioner refused goes back out of the model, as for any other write.
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kWriteProtected});
    // The device and the model both hold 1 from the writes above, so a 0 left behind in either
    // would show.
    WriteSeveral(L"<Parameter id='728' engineeringValue='0'/>" + command);
    EXPECT_THAT(ui.Texts(Notification::WriteSeveralFailed), SizeIs(1));
    EXPECT_EQ(device.Get(Param::TrendConfig), 1);
    EXPECT_EQ(ModelNumber(Param::TrendConfig), 1);
}

TEST_F(Requests, OfflineEditsAreDroppedOrAppliedWithTheirAuditEvents)
{
    // Makes one edit in the configuration memory and then ends the session as asked. A failed
    // assertion in here leaves only the lambda, not the test.
    const auto edit = [&](const wchar_t* value, RequestType then) {
        ClearRecords();
        ASSERT_EQ(
            frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn, value),
            L"");
        Request(then, {}, Memory::Configuration);
        Settle();
    };
    const double initial = ModelNumber(Param::PGainMaxOpn, Memory::Configuration);

    edit(L"4321", RequestType::RestartEditSession);
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn, Memory::Configuration), initial);
    EXPECT_EQ(frame.Count(EventKind::SaveRequest), 0u);

    edit(L"1234", RequestType::CommitEditSession);
    const auto events = frame.Events(EventKind::AuditTrailEvent);
    ASSERT_THAT(events, SizeIs(2)); // the edit, and the mark of Settle
    EXPECT_NE(events[0].text.find(L"1234"), std::wstring::npos);
    EXPECT_EQ(frame.Status(L"dataSetState"), L"validModified");
    EXPECT_EQ(frame.Count(EventKind::SaveRequest), 1u);

    // Dropping edits goes back to the last commit, so 1234 stays and the initial value does not
    // return.
    Request(RequestType::RestartEditSession, {}, Memory::Configuration);
    Settle();
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn, Memory::Configuration), 1234);
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Requests, AuditEventsThatTheFrameWillNotTakeAreDiscardedNotSentLater)
{
    frame.Script().refuseAuditTransaction = true;
    frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn, L"1234");
    Request(RequestType::CommitEditSession, {}, Memory::Configuration);
    // Waits for the save rather than for Settle, whose mark is an audit event too while the frame
    // refuses them. It also shows that the commit saves although its audit events were refused.
    ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
    EXPECT_TRUE(trace.HasError("They are discarded."));

    frame.Script().refuseAuditTransaction = false;
    // Nothing was edited since the first commit, so an event kept from it would be counted beside
    // the mark.
    Request(RequestType::CommitEditSession, {}, Memory::Configuration);
    Settle();
    EXPECT_EQ(frame.Count(EventKind::AuditTrailEvent), 1u); // the mark of Settle
}

} // namespace
