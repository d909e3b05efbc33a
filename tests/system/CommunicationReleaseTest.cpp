// Giving the channel back: the positioner is returned to normal service, and no moment is a bad one.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWrite.h"
#include "common/OwedWriteKind.h"
#include "testbed/frame/CEventWatch.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <optional>

using testbed::EventKind;
using testbed::FaultKind;
using testbed::VariableWrite;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using namespace ItemName;

class CommunicationRelease : public ConnectedDtm {
protected:
    void SendUnansweredRead()
    {
        device.Inject({FaultKind::Silence});
        RequestRead({Param::ControlEnable});
        ASSERT_TRUE(testbed::PumpUntil([&] { return !device.Exchanges().empty(); }));
    }
};

TEST_F(CommunicationRelease, EndsEveryModeOnceEvenWhenNothingWasRequestedBefore)
{
    frame.SetItem(kSetSignature, kOn);
    frame.SetItem(kSetCalibration, kOn);
    frame.SetItem(kSetCmdCalibration, kOn);
    frame.SetItem(kSetTrending, kOff);
    frame.SetItem(kSetOriginalCommand, L"37.5");
    frame.SetItem(kSetHdrlOn, L"1");

    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{94, 1}, VariableWrite{95, 37.5}, VariableWrite{728, 0},
                                             VariableWrite{1270, 0}, VariableWrite{327, 0}, VariableWrite{400, 34}));
    // The HDRL originals go in one list.
    EXPECT_THAT(Commands(), ElementsAre(0, 201, 245, 201, 201, 201));
    EXPECT_FALSE(channel->IsConnected());

    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(CommunicationRelease, WritesNothingForModesThatThePagesHaveEnded)
{
    GoOnline();
    for (const wchar_t* mode : {kSetSignature, kSetCalibration, kSetCmdCalibration}) {
        frame.SetItem(mode, kOn);
        frame.SetItem(mode, kOff);
    }
    frame.SetItem(kSetTrending, kOff);
    frame.SetItem(kSetTrending, kOn);
    frame.SetItem(kSetOriginalCommand, L"37.5");
    frame.SetItem(kSetHdrlOn, L"1");
    frame.SetItem(kSetHdrlOff);

    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_TRUE(ui.WaitFor(Notification::ReleasingCommunication, L"1"));
    EXPECT_FALSE(frame.Events(EventKind::Progress).back().flag);
    EXPECT_FALSE(RequestRead({Param::ControlEnable}));
}

// While the channel goes, every request of a user interface is refused as a full queue refuses it, before its
// argument is even read. Why it was refused the user interfaces know already: the notification has reached them
// within the frame's call.
TEST_F(CommunicationRelease, TellsTheUserInterfacesBeforeItRefusesThemAnything)
{
    GoOnline();
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    EXPECT_THAT(ui.Texts(Notification::ReleasingCommunication), ElementsAre(L"1"));

    const std::wstring list = CParameterListBuilder().AddParameter(Param::ControlEnable, L"1").GetXml();
    const std::pair<RequestType, std::wstring> requests[] = {
        {RequestType::Open, L""},
        {RequestType::ReadParameter, L"abc"},
        {RequestType::WriteParameter, std::to_wstring(Param::PGainMaxCls)},
        {RequestType::DropQueuedReads, L""},
        {RequestType::ReadList, list},
        {RequestType::WriteList, list},
        {RequestType::Nothing, L""},
    };
    const auto access = frame.As<IDTMParameterAccess>();
    for (const auto& [type, argument] : requests) {
        SCOPED_TRACE(static_cast<int>(type));
        VARIANT_BOOL accepted = VARIANT_TRUE;
        EXPECT_EQ(access->RequestTransfer(Memory::Diagnosis, static_cast<long>(type), com::Bstr(argument), &accepted),
                  S_OK);
        EXPECT_EQ(accepted, VARIANT_FALSE);
    }
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
    EXPECT_THAT(device.Exchanges(), IsEmpty());
}

TEST_F(CommunicationRelease, EndsAModeWhoseOwnEndingWriteWasStillWaiting)
{
    GoOnline();
    frame.SetItem(kSetCalibration, kOn);
    HoldWorker();
    RequestWrite({{Param::CalibrationState, L"0"}});
    frame.SetItem(kSetCalibration, kOff);

    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ReleaseWorker();
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));

    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::CalibrationState, 0}));
}

// The end relies on the very request that was waiting to put the mode back, whatever the words of its list.
TEST_F(CommunicationRelease, EndsAModeWhoseOwnEndingWriteWasStillWaitingInOtherWords)
{
    GoOnline();
    frame.SetItem(kSetOutputCardOutOfService, kOn);
    HoldWorker();
    ASSERT_TRUE(
        Request(RequestType::WriteList, L"<ParameterList>\n  <Parameter value=\"0\" id=\"848\" />\n</ParameterList>"));
    frame.SetItem(kSetOutputCardOutOfService, kOff);

    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ReleaseWorker();
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));

    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::MfcOOS1, 0}));
}

// A write of the same list that comes once the mode has ended is another request: dropping it starts nothing again.
TEST_F(CommunicationRelease, KeepsAModeEndedThoughALaterWriteOfTheSameListIsDropped)
{
    GoOnline();
    frame.SetItem(kSetCalibration, kOn);
    frame.SetItem(kSetCalibration, kOff);
    HoldWorker();
    RequestWrite({{Param::CalibrationState, L"0"}});

    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ReleaseWorker();
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));

    EXPECT_THAT(device.Writes(), IsEmpty());
}

TEST_F(CommunicationRelease, PutsBackInServiceOnlyTheOutputCardsThatAreStillOutOfService)
{
    frame.SetItem(kSetOutputCardOutOfService, kOn);
    frame.SetItem(kSetOutputCard2OutOfService, kOn);
    frame.SetItem(kSetOutputCard2OutOfService, kOff);

    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::MfcOOS1, 0}));
}

TEST_F(CommunicationRelease, NeverMovesTheValveToACommandThatNobodyRecorded)
{
    frame.SetItem(kSetHdrlOn, L"1");
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::ControlEnable, 1}));
}

TEST_F(CommunicationRelease, SendsNoRestoringWriteToAnotherKindOfDevice)
{
    frame.SetItem(kSetCalibration, kOn);
    frame.SetItem(kSetSignature, kOn);
    frame.SetItem(kSetTrending, kOff);
    frame.SetItem(kSetOriginalCommand, L"37.5");
    frame.SetItem(kSetHdrlOn, L"1");
    device.Inject({.kind = FaultKind::WrongIdentity, .command = 0});

    ASSERT_TRUE(frame.Disconnect());

    // Only the identity was asked; the other device's values are not ours to change.
    EXPECT_THAT(Commands(), ElementsAre(0));
    EXPECT_THAT(device.Writes(), IsEmpty());
    ASSERT_THAT(frame.Dialogs(), ::testing::SizeIs(1));
    EXPECT_EQ(frame.Dialogs().front().type, L"messageStop");
}

TEST_F(CommunicationRelease, ARefusedWriteDoesNotKeepTheOthersFromTheDevice)
{
    frame.SetItem(kSetCalibration, kOn);
    frame.SetItem(kSetSignature, kOn);
    device.Inject({FaultKind::ResponseCode, testbed::ResponseCode::kBusy});

    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::SignatureConfig, 34}));
    // The refusal is told by its response code: the line was sound.
    ASSERT_TRUE(ui.WaitFor(Notification::ResponseCode));
    EXPECT_THAT(ui.Texts(Notification::ResponseCode),
                ::testing::Contains(::testing::HasSubstr(L"responseCode=\"32\"")));
}

TEST_F(CommunicationRelease, GivesUpOnAnAnswerThatNeverComesAndStillSendsTheWritesThatItKeeps)
{
    GoOnline();
    frame.SetItem(kSetSignature, kOn);
    SendUnansweredRead();
    RequestWrite({{Param::PGainMaxOpn, L"111"}});
    Request(RequestType::KeptWriteList, L"<ParameterList><Parameter id='84' value='222'/></ParameterList>");

    ui.Clear();
    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(device.Writes(),
                ElementsAre(VariableWrite{Param::PGainMaxCls, 222}, VariableWrite{Param::SignatureConfig, 34}));
    // The read that the release cut failed; a user interface hears that the channel is going first, so that it offers
    // no retry for it.
    ASSERT_TRUE(ui.WaitFor(Notification::CommunicationError));
    ASSERT_TRUE(ui.AwaitNotifications());
    std::vector<NotificationId> order;
    for (const auto& notification : ui.All()) {
        if (notification.id == Notification::ReleasingCommunication ||
            notification.id == Notification::CommunicationError)
            order.push_back(notification.id);
    }
    EXPECT_EQ(order.front(), Notification::ReleasingCommunication);
}

TEST_F(CommunicationRelease, EndsAConnectThatIsNeverAnswered)
{
    HoldWorker();
    EXPECT_TRUE(frame.Disconnect());
    ReleaseWorker();
    EXPECT_TRUE(frame.Close());
}

TEST_F(CommunicationRelease, MayComeAfterAnyExchangeAndBeAskedForTwice)
{
    for (std::size_t exchanges = 0; exchanges < 8; ++exchanges) {
        SCOPED_TRACE(exchanges);
        ClearRecords();
        frame.SetItem(kSetCalibration, kOn);
        for (int i = 0; i < 4; ++i)
            RequestRead(Ids(30, Param::ControlEnable));
        ASSERT_TRUE(testbed::PumpUntil([&] { return device.Exchanges().size() >= exchanges; }));

        ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
        ASSERT_TRUE(frame.Disconnect());

        EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::CalibrationState, 0}));
        ASSERT_TRUE(frame.Connect(channel));
    }
}

/// How the positioner answers the first stop that a closed page owes, which is on its way as the frame takes the
/// channel back.
enum class StopAnswer { Taken, Busy };

class AnOwedStopOnItsWay : public CommunicationRelease, public ::testing::WithParamInterface<StopAnswer> {
protected:
    /// The lists that carried the stop, taken or not.
    std::size_t StopsSent() const
    {
        return std::ranges::count_if(device.Exchanges(), [&](const testbed::Exchange& exchange) {
            return std::ranges::count(device.Listed(exchange), Param::CalibrationState) > 0;
        });
    }
};

// The release takes what ends the modes, and what is owed, once the request on its way has ended: the stop goes once,
// and once more only when the positioner did not take it.
TEST_P(AnOwedStopOnItsWay, GoesOnceMoreOnlyWhenThePositionerDidNotTakeIt)
{
    GoOnline();
    device.Set(Param::CalibrationState, testbed::CStrokeCalibration::kStart);
    frame.SetItem(kSetCalibration, kOn);
    if (GetParam() == StopAnswer::Busy)
        device.Inject({.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .variable = Param::CalibrationState});
    channel->HoldAnswers(true);
    ASSERT_TRUE(frame.SetItem(kHandOwedWrites,
                              OwedWrite::Write({OwedWriteKind::Of(OwedWriteKind::Id::StrokeCalibration).Owe()})));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));

    // The answer comes once the release's own thread has begun.
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ASSERT_TRUE(frame.WaitFor(EventKind::Progress));
    ReleaseWorker();
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
    ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));

    EXPECT_EQ(StopsSent(), GetParam() == StopAnswer::Taken ? 1U : 2U);
    EXPECT_THAT(device.Writes(),
                ElementsAre(VariableWrite{Param::CalibrationState, testbed::CStrokeCalibration::kIdle}));
    com::Variant owed;
    com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(kOwedWrites), owed.Out()));
    EXPECT_THAT(OwedWrite::Read(owed.Str()), IsEmpty());

    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    GoOnline();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_EQ(StopsSent(), 0U);
}

INSTANTIATE_TEST_SUITE_P(CommunicationRelease, AnOwedStopOnItsWay,
                         ::testing::Values(StopAnswer::Taken, StopAnswer::Busy),
                         [](const ::testing::TestParamInfo<StopAnswer>& info) {
                             return std::string(info.param == StopAnswer::Taken ? "Taken" : "RefusedAsBusy");
                         });

// Inside its news that the DTM is offline the frame takes the channel, which is accepted, and sets a new one at once.
// The release ends only once that news is over, so the new channel is refused at once, without the frame's thread
// waiting inside the call. Once the frame has heard that the DTM is prepared, a new channel goes as ever.
TEST_F(CommunicationRelease, RefusesANewChannelAtOnceInsideTheFramesNewsThatTheDtmIsOffline)
{
    GoOnline();
    std::optional<bool> released;
    std::optional<bool> connected;
    std::optional<bool> waited;
    std::optional<std::size_t> preparedWhenAnswered;
    const testbed::CEventWatch watch(*frame.Site());
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind != EventKind::OnlineStateChanged || event.flag || connected)
            return;
        released = frame.Ask(&IDtm::ReleaseCommunication);
        waited = testbed::PumpedInside([&] { connected = frame.Connect(channel); });
        preparedWhenAnswered = watch.Count(EventKind::PreparedToReleaseCommunication);
    };
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ASSERT_TRUE(testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }));
    frame.Script().onEvent = {};

    EXPECT_EQ(released, true);
    EXPECT_EQ(connected, false);
    EXPECT_EQ(waited, false) << "the frame's thread waited inside the call";
    EXPECT_EQ(preparedWhenAnswered, 0U) << "the release had ended before the call was answered";

    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestRead({Param::ControlEnable}));
    Settle();
    EXPECT_THAT(Commands(), ::testing::Contains(0U));
}

// The data set's requests need no positioner: those that wait behind a read on its way as the frame takes the channel
// back are carried out, in the order asked, before the frame hears that the DTM is ready, and what they commit is in
// the data set that the frame keeps, also when it ends the DTM right after the release.
class DataSetRequestsAtTheRelease : public ConnectedDtm, public ::testing::WithParamInterface<bool> {
protected:
    RequestNumber Ask(RequestType type, const std::wstring& argument)
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
        EXPECT_TRUE(Request(type, NumberedArgument(number, argument), Memory::Configuration));
        return number;
    }

    double StoredGain() const
    {
        const testbed::CFrame reloaded({.dataSet = frame.Stored()});
        long kind = 0;
        return std::stod(testbed::XmlValue(reloaded.AskText(&IDTMParameterAccess::GetParameterDescription,
                                                            Memory::Configuration, Param::PGainMaxOpn, &kind),
                                           L"/ControlData/@value"));
    }
};

TEST_P(DataSetRequestsAtTheRelease, AreCarriedOutInTheirOrderBeforeTheDtmIsReady)
{
    const bool endsTheDtm = GetParam();
    GoOnline();
    HoldWorker();
    ASSERT_EQ(
        frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn, L"1234"),
        L"");
    const RequestNumber audit = Ask(RequestType::WriteAuditEvent, L"<Stroked by='hand'/>");
    const RequestNumber commit = Ask(RequestType::CommitEditSession, L"");
    // Carried out before the commit, it would throw the edit away.
    const RequestNumber restart = Ask(RequestType::RestartEditSession, L"");

    // The audit transactions that the frame has seen, each event named by whether it is the one asked above.
    std::optional<std::wstring> trailWhenTold;
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind != EventKind::PreparedToReleaseCommunication || trailWhenTold)
            return;
        trailWhenTold.emplace();
        for (const testbed::FrameEvent& seen : frame.Events()) {
            if (seen.kind == EventKind::StartTransaction)
                *trailWhenTold += L"[";
            else if (seen.kind == EventKind::AuditTrailEvent)
                *trailWhenTold += seen.text.find(L"Stroked") != std::wstring::npos ? L"stroked " : L"edit ";
            else if (seen.kind == EventKind::EndTransaction)
                *trailWhenTold += L"]";
        }
    };
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ReleaseWorker();
    ASSERT_TRUE(frame.Disconnect());
    ReceiveNotifications();
    EXPECT_THAT(Ends({audit, commit, restart}),
                ElementsAre(Told(Notification::RequestEnded, audit), Told(Notification::RequestEnded, commit),
                            Told(Notification::RequestEnded, restart)));
    // The audit event's own transaction, then the commit's with the edit's event.
    EXPECT_EQ(trailWhenTold, L"[stroked ][edit ]");

    if (endsTheDtm) {
        ASSERT_TRUE(frame.Close());
        EXPECT_EQ(StoredGain(), 1234);
        return;
    }
    std::size_t saves = 0;
    EXPECT_TRUE(testbed::PumpUntil([&] {
        if (frame.Count(EventKind::SaveRequest) == saves)
            return false;
        saves = frame.Count(EventKind::SaveRequest);
        return StoredGain() == 1234;
    })) << "the frame was not asked to store the commit";
}

INSTANTIATE_TEST_SUITE_P(Releases, DataSetRequestsAtTheRelease, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ThenTheDtmsEnd" : "Alone");
                         });

TEST(DtmRelease, EndsAWorkerThatWasStartedOfflineAndFreesTheDtm)
{
    auto frame = std::make_unique<testbed::CFrame>();
    testbed::CTraceReader trace;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(frame->Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                               static_cast<long>(RequestType::CommitEditSession), L""));
    frame.reset();
    EXPECT_TRUE(testbed::PumpUntil([&] { return trace.Has("Device Model Logger terminated."); }));
}

} // namespace
