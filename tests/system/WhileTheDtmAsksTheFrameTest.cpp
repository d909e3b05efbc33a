// The frame's thread uses the DTM while a thread of the DTM waits for the frame: for its answer to a lock or save
// request, or for the frame to hear that the connection is up. Nothing that the frame's thread calls then may wait for
// the thread that waits for the frame: the frame answers only once its own call has returned, so such a wait would
// stop both for good. And two of the DTM's threads want the data set at once, whose locks the frame must all have back.
#include "common/CParameterListBuilder.h"
#include "testbed/frame/CEventWatch.h"
#include "tests/support/CWatchdog.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace testing;
using testbed::EventKind;

constexpr ParameterId kPut = Param::PARAMETER_PressureControlWindow;
constexpr double kFirstPut = 2.5;
constexpr double kSecondPut = 3;
constexpr ParameterId kRead = Param::CmdAdc12CntRange;
constexpr unsigned kWriteTag = 18;

/// Far beyond what any of these stagings takes, also on 32 bits in the emulator; below the time-out of the test
/// runner, so that a hang fails here with its name.
constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};

/// The finished event of the transfer with this invoke identifier, once the frame has it.
std::optional<testbed::FrameEvent> TransferEnd(const testbed::CEventWatch& watch, EventKind finished,
                                               const std::wstring& transfer)
{
    return watch.Find(
        [&](const testbed::FrameEvent& event) { return event.kind == finished && event.subject == transfer; });
}

/// The frame takes the channel back and waits, with its messages pumped, until the DTM says that it may have it.
bool TakeTheChannelBack(testbed::CFrame& frame)
{
    const testbed::CEventWatch watch(*frame.Site());
    return frame.Ask(&IDtm::PrepareToReleaseCommunication) &&
           testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }, kHangGuard);
}

/// What the frame's thread got back from the calls that it made while it held its answer.
struct HeldCalls {
    bool made = false;
    HRESULT firstPut = E_UNEXPECTED;
    std::wstring firstPutAnswer = L"not made";
    HRESULT secondPut = E_UNEXPECTED;
    HRESULT viewData = E_UNEXPECTED;
    std::wstring view;
    HRESULT read = E_UNEXPECTED;
    VARIANT_BOOL readAccepted = VARIANT_FALSE;
};

class WhileTheDtmAsksTheFrame : public ConnectedDtm {
protected:
    void SetUp() override
    {
        GoOnline();
        for (const std::wstring& view : testbed::XmlValues(
                 frame.AskText(&IDTMParameterAccess::GetLayoutDescription, Memory::Diagnosis), L"//@viewId")) {
            if (std::swscanf(view.c_str(), L"%ld", &m_view) == 1)
                break;
        }
    }

    /// From now on the frame, asked for this, first uses the DTM from its thread, once, and only then answers.
    void UseTheDtmWhileAnswering(EventKind held)
    {
        frame.Script().whileAnswering = [this, held](EventKind asked) {
            if (asked == held && !m_calls.made)
                UseTheDtm();
        };
    }

    /// Two windows' puts, a page's read of its view and a request, as the frame's thread makes them in a page's step.
    void UseTheDtm()
    {
        m_calls.made = true;
        const com::Ptr<IDTMParameterAccess> access = frame.As<IDTMParameterAccess>();
        com::Bstr answer;
        m_calls.firstPut =
            access->SetEngineeringValue(Memory::Diagnosis, kPut, com::Bstr(std::to_wstring(kFirstPut)), answer.Out());
        m_calls.firstPutAnswer = answer.Str();
        com::Bstr secondAnswer;
        m_calls.secondPut = access->SetEngineeringValue(Memory::Diagnosis, kPut, com::Bstr(std::to_wstring(kSecondPut)),
                                                        secondAnswer.Out());
        com::Bstr view;
        m_calls.viewData = access->GetViewData(Memory::Diagnosis, m_view, view.Out());
        m_calls.view = view.Str();
        m_calls.read = access->RequestTransfer(Memory::Diagnosis, static_cast<long>(RequestType::ReadList),
                                               com::Bstr(CParameterListBuilder().AddParameter(kRead).GetXml()),
                                               &m_calls.readAccepted);
    }

    /// The calls returned with their answers, and what they asked for was done once the DTM's own call was answered.
    void ExpectTheFramesCallsServed()
    {
        ASSERT_TRUE(m_calls.made) << "the frame was never asked";
        EXPECT_EQ(m_calls.firstPut, S_OK);
        EXPECT_EQ(m_calls.firstPutAnswer, L"");
        EXPECT_EQ(m_calls.secondPut, S_OK);
        EXPECT_EQ(m_calls.viewData, S_OK);
        EXPECT_THAT(m_calls.view, HasSubstr(L"tag="));
        EXPECT_EQ(m_calls.read, S_OK);
        EXPECT_EQ(m_calls.readAccepted, VARIANT_TRUE);
        Settle();
        EXPECT_DOUBLE_EQ(ModelNumber(kPut), kSecondPut);
        EXPECT_THAT(Changed(), Contains(kRead)) << "the read that the frame's thread asked for was carried out";
    }

    /// Waits until the data set holds no unsaved change: each put of the tag asks the frame to save it.
    void AwaitSaved()
    {
        ASSERT_TRUE(testbed::PumpUntil([&] { return !frame.IsDirty(); }));
        frame.ClearEvents();
    }

    HeldCalls m_calls;
    long m_view = 0;
};

class AStaging;

/// How the DTM comes to ask the frame, and what it must have done once the frame has answered.
struct Staging {
    const char* name;
    EventKind held;
    void (AStaging::*run)();
    // A staging that puts the tag holds the frame's answer only after the saves that its own puts ask for.
    bool holdsLater = false;
};

class AStaging : public WhileTheDtmAsksTheFrame, public WithParamInterface<Staging> {
public:
    void Upload() { EXPECT_TRUE(frame.Upload()); }
    void Download() { EXPECT_TRUE(frame.Download()); }

    // The tag that a read brings from the positioner is the DTM's new tag, and the data set is saved with it.
    void TagFromARead()
    {
        device.SetText(Param::tag, L"FIC-101");
        ASSERT_TRUE(RequestRead({Param::tag}));
        ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
        EXPECT_THAT(frame.Status(L"tag"), StartsWith(L"FIC-101"));
    }

    // A tag that the positioner refuses is put back, and the DTM's tag with it.
    void RefusedTagPutBack()
    {
        const std::wstring devicesTag = device.GetText(Param::tag);
        const std::wstring tag = ModelValue(Param::tag);
        device.Inject(
            {.kind = testbed::FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag});
        ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, Param::tag, L"REFUSED"),
                  L"");
        AwaitSaved();
        UseTheDtmWhileAnswering(GetParam().held);
        ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::tag)));
        ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
        Settle();
        EXPECT_EQ(device.GetText(Param::tag), devicesTag);
        EXPECT_EQ(frame.Status(L"tag"), tag);
    }
};

const Staging kStagings[] = {
    {"UploadsLock", EventKind::LockDataSet, &AStaging::Upload},
    {"UploadsSaveRequest", EventKind::SaveRequest, &AStaging::Upload},
    {"DownloadsLock", EventKind::LockDataSet, &AStaging::Download},
    {"DownloadsSaveRequest", EventKind::SaveRequest, &AStaging::Download},
    {"TagFromAReadLock", EventKind::LockDataSet, &AStaging::TagFromARead},
    {"TagFromAReadSaveRequest", EventKind::SaveRequest, &AStaging::TagFromARead},
    {"RefusedTagPutBackLock", EventKind::LockDataSet, &AStaging::RefusedTagPutBack, true},
};

void PrintTo(const Staging& staging, std::ostream* out)
{
    *out << staging.name;
}

TEST_P(AStaging, LetsTheFramesThreadPutAndReadWhileTheFrameHoldsItsAnswer)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    if (!GetParam().holdsLater)
        UseTheDtmWhileAnswering(GetParam().held);
    (this->*GetParam().run)();
    ExpectTheFramesCallsServed();
}

INSTANTIATE_TEST_SUITE_P(Stagings, AStaging, ValuesIn(kStagings),
                         [](const TestParamInfo<Staging>& info) { return std::string(info.param.name); });

// The frame reads from the positioner inside its answer to a save request, and waits for the read with its messages
// pumped. The worker that asked for the save is not the one that asks the frame, so it is free to carry the read out.
class TheSaveOf;

struct SaveAsked {
    const char* name;
    void (TheSaveOf::*ask)();
};

class TheSaveOf : public WhileTheDtmAsksTheFrame, public WithParamInterface<SaveAsked> {
public:
    void ACommit()
    {
        ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn,
                                L"1234"),
                  L"");
        ASSERT_TRUE(Request(RequestType::CommitEditSession, L"", Memory::Configuration));
        ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
    }
    void AnUpload() { EXPECT_TRUE(frame.Upload()); }
    void ADownload() { EXPECT_TRUE(frame.Download()); }
};

const SaveAsked kSavesAsked[] = {
    {"ACommit", &TheSaveOf::ACommit},
    {"AnUpload", &TheSaveOf::AnUpload},
    {"ADownload", &TheSaveOf::ADownload},
};

void PrintTo(const SaveAsked& asked, std::ostream* out)
{
    *out << asked.name;
}

TEST_P(TheSaveOf, LetsTheFrameReadInsideItsAnswer)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    std::vector<std::string> order;
    frame.Script().whileAnswering = [&](EventKind asked) {
        if (asked != EventKind::SaveRequest || !order.empty())
            return;
        order.emplace_back("save asked");
        const auto reads = [&] { return std::ranges::count(Changed(), kRead); };
        const auto readBefore = reads();
        ASSERT_TRUE(RequestRead({kRead}));
        if (testbed::PumpUntil([&] { return reads() > readBefore; }))
            order.emplace_back("read answered");
        order.emplace_back("save answered");
    };
    (this->*GetParam().ask)();
    Settle();
    frame.Script().whileAnswering = {};
    EXPECT_THAT(order, ElementsAre("save asked", "read answered", "save answered"));
    EXPECT_EQ(frame.Site()->locksHeld, 0);
    EXPECT_FALSE(frame.IsDirty());
}

INSTANTIATE_TEST_SUITE_P(Reads, TheSaveOf, ValuesIn(kSavesAsked),
                         [](const TestParamInfo<SaveAsked>& info) { return std::string(info.param.name); });

// An upload asked just as a new connection's read of the tag has changed it: the save that the change asks for and the
// upload's lock meet at the frame, which here serves the upload's lock inside its answer to one of the save's calls.
// Whichever it serves first, it has every lock that it granted back once, and a frame that keeps a single lock for the
// data set refuses the DTM nothing.
struct Meeting {
    const char* name;
    EventKind answeredLate; ///< the save's call inside whose answer the frame asks for the upload
    bool refuseSecondLock;
};

/// What the DTM says when it keeps another thread's lock back until the frame has answered the call under way.
constexpr char kHeldBack[] = "waits until the frame has answered";

class TheSaveAndAnUpload : public ConnectedDtm, public WithParamInterface<Meeting> {};

const Meeting kMeetings[] = {
    {"UploadLockedWhileTheSaveLocks", EventKind::LockDataSet, false},
    {"UploadLockedWhileTheSaveLocksOneLockAtATime", EventKind::LockDataSet, true},
    {"UploadLockedWhileTheSaveUnlocks", EventKind::UnlockDataSet, false},
    {"UploadLockedWhileTheSaveUnlocksOneLockAtATime", EventKind::UnlockDataSet, true},
};

void PrintTo(const Meeting& meeting, std::ostream* out)
{
    *out << meeting.name;
}

TEST_P(TheSaveAndAnUpload, GiveBackEveryLockOnceAndTheUploadEndsWell)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    frame.Script().refuseSecondLock = GetParam().refuseSecondLock;
    device.SetText(Param::tag, L"FIC-202");
    const std::wstring upload = frame.NewInvokeId();
    bool asked = false;
    frame.Script().whileAnswering = [&](EventKind answering) {
        if (answering != GetParam().answeredLate || std::exchange(asked, true))
            return;
        const testbed::CEventWatch locks(*frame.Site());
        ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::UploadRequest, upload, L"FDT"));
        // The answer waits until the upload's lock has come, or the DTM says that it waits for this answer.
        ASSERT_TRUE(
            testbed::PumpUntil([&] { return locks.Count(EventKind::LockDataSet) > 0 || trace.Has(kHeldBack); }));
    };
    const testbed::CEventWatch watch(*frame.Site());
    const auto uploadEnd = [&] { return TransferEnd(watch, EventKind::UploadFinished, upload); };
    ASSERT_TRUE(RequestRead({kRead}));
    ASSERT_TRUE(testbed::PumpUntil([&] { return uploadEnd().has_value(); }, kHangGuard));
    Settle();
    frame.Script().whileAnswering = {};

    EXPECT_TRUE(asked);
    EXPECT_TRUE(uploadEnd()->flag);
    EXPECT_EQ(frame.Site()->locksHeld, 0);
    const auto granted = [&](EventKind kind) {
        return std::ranges::count_if(watch.Seen(kind), &testbed::FrameEvent::flag);
    };
    EXPECT_EQ(granted(EventKind::LockDataSet), granted(EventKind::UnlockDataSet));
    EXPECT_THAT(frame.Status(L"tag"), StartsWith(L"FIC-202"));
    EXPECT_FALSE(frame.IsDirty()) << "the data set was saved with the new tag";
}

INSTANTIATE_TEST_SUITE_P(Meetings, TheSaveAndAnUpload, ValuesIn(kMeetings),
                         [](const TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

// The frame takes the channel back inside its answer to the save's lock, while the upload waits for that answer. The
// release waits for the upload, which is refused its lock at once: the frame's answer comes only after the release.
class WhileTheSaveLocks : public ConnectedDtm {};

TEST_F(WhileTheSaveLocks, AFrameThatTakesTheChannelBackIsNotKeptWaitingByTheUpload)
{
    const test::CWatchdog guard(kHangGuard, "Taking the channel back inside the answer to the save's lock");
    device.SetText(Param::tag, L"FIC-202");
    const std::wstring upload = frame.NewInvokeId();
    std::optional<bool> released;
    frame.Script().whileAnswering = [&](EventKind answering) {
        if (answering != EventKind::LockDataSet || released)
            return;
        released = false;
        ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::UploadRequest, upload, L"FDT"));
        ASSERT_TRUE(testbed::PumpUntil([&] { return trace.Has(kHeldBack); }));
        released = TakeTheChannelBack(frame);
    };
    const testbed::CEventWatch watch(*frame.Site());
    const auto uploadEnd = [&] { return TransferEnd(watch, EventKind::UploadFinished, upload); };
    ASSERT_TRUE(RequestRead({kRead}));
    ASSERT_TRUE(testbed::PumpUntil([&] { return released.has_value() && uploadEnd().has_value(); }, kHangGuard));
    frame.Script().whileAnswering = {};
    EXPECT_EQ(released, true);
    EXPECT_FALSE(uploadEnd()->flag) << "the upload could not have the data set";
    EXPECT_THAT(watch.Seen(EventKind::ErrorMessage), IsEmpty()) << "the frame refused no lock";
    EXPECT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
    EXPECT_EQ(frame.Site()->locksHeld, 0);
}

// The frame takes the channel back inside its answer to a transfer's own lock, and answers that lock only once it has
// heard that it may take the channel. The release waits for the transfer, so the transfer gives up its wait for the
// answer; the lock that the frame grants after all is given back at once, and the transfer has changed nothing.
/// What the frame does once it has heard that it may take the channel, before it answers the transfer's lock.
enum class LateAnswer {
    Grants,
    Refuses,
    GrantsOffline, ///< it releases the channel first, and then grants
};

struct LockedTransfer {
    const char* name;
    decltype(&IDtmOnlineParameter::UploadRequest) request;
    EventKind finished;
    NotificationId ended;
    LateAnswer answer;
};

constexpr auto kUpload = &IDtmOnlineParameter::UploadRequest;
constexpr auto kDownload = &IDtmOnlineParameter::DownloadRequest;

const LockedTransfer kLockedTransfers[] = {
    {"UploadGranted", kUpload, EventKind::UploadFinished, Notification::UploadEnded, LateAnswer::Grants},
    {"UploadRefused", kUpload, EventKind::UploadFinished, Notification::UploadEnded, LateAnswer::Refuses},
    {"UploadGrantedOffline", kUpload, EventKind::UploadFinished, Notification::UploadEnded, LateAnswer::GrantsOffline},
    {"DownloadGranted", kDownload, EventKind::DownloadFinished, Notification::DownloadEnded, LateAnswer::Grants},
    {"DownloadRefused", kDownload, EventKind::DownloadFinished, Notification::DownloadEnded, LateAnswer::Refuses},
    {"DownloadGrantedOffline", kDownload, EventKind::DownloadFinished, Notification::DownloadEnded,
     LateAnswer::GrantsOffline},
};

void PrintTo(const LockedTransfer& transfer, std::ostream* out)
{
    *out << transfer.name;
}

class WhileATransferLocks : public ConnectedDtm, public WithParamInterface<LockedTransfer> {};

TEST_P(WhileATransferLocks, AFrameThatAnswersOnlyOnceTheChannelIsBackIsNotKeptWaiting)
{
    const test::CWatchdog guard(kHangGuard, GetParam().name);
    GoOnline();
    // The positioner holds another value than the data set, which neither an upload nor a download may carry over.
    constexpr ParameterId kDiffers = Param::PGainMaxOpn;
    const double modelsValue = ModelNumber(kDiffers, Memory::Configuration);
    const double devicesValue = modelsValue + 11;
    device.Set(kDiffers, devicesValue);
    const std::wstring imageBefore = ConfigurationImage(frame);
    const std::wstring dataSetStateBefore = frame.Status(L"dataSetState");
    ClearRecords();

    std::optional<bool> released;
    frame.Script().whileAnswering = [&](EventKind answering) {
        if (answering != EventKind::LockDataSet || released)
            return;
        released = false; // the frame's thread pumps its messages while it takes the channel back
        released = TakeTheChannelBack(frame);
        if (GetParam().answer == LateAnswer::GrantsOffline) {
            EXPECT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
        }
        frame.Script().refuseLock = GetParam().answer == LateAnswer::Refuses;
    };
    const testbed::CEventWatch watch(*frame.Site());
    const std::wstring transfer = frame.NewInvokeId();
    ASSERT_TRUE(frame.Ask(GetParam().request, transfer, L"FDT"));
    const auto end = [&] { return TransferEnd(watch, GetParam().finished, transfer); };
    ASSERT_TRUE(testbed::PumpUntil([&] { return released.has_value() && end().has_value(); }, kHangGuard));
    // The frame's answer and the giving back of a grant come after the transfer's end.
    ASSERT_TRUE(testbed::PumpUntil([&] {
        return watch.Count(EventKind::LockDataSet) > 0 &&
               (GetParam().answer == LateAnswer::Refuses || watch.Count(EventKind::UnlockDataSet) > 0);
    }));
    frame.Script().whileAnswering = {};
    frame.Script().refuseLock = false;

    EXPECT_EQ(released, true) << "the frame heard that it may take the channel while it held its answer";
    EXPECT_FALSE(end()->flag);
    ASSERT_TRUE(ui.WaitFor(GetParam().ended));
    EXPECT_EQ(ui.Texts(GetParam().ended).back(), L"Canceled");
    for (const testbed::FrameEvent& error : watch.Seen(EventKind::ErrorMessage))
        EXPECT_THAT(error.text, Not(HasSubstr(L"Locking data set failed"))) << "the frame had refused no lock";
    const auto granted = [&](EventKind kind) {
        return std::ranges::count_if(watch.Seen(kind), &testbed::FrameEvent::flag);
    };
    const int grants = GetParam().answer == LateAnswer::Refuses ? 0 : 1;
    EXPECT_EQ(granted(EventKind::LockDataSet), grants);
    EXPECT_EQ(granted(EventKind::UnlockDataSet), grants) << "a late grant is given back once";
    EXPECT_EQ(watch.Count(EventKind::UnlockDataSet), grants);
    EXPECT_EQ(frame.Site()->locksHeld, 0);

    EXPECT_TRUE(ConfigurationImage(frame) == imageBefore) << "the data set is as it was";
    EXPECT_EQ(frame.Status(L"dataSetState"), dataSetStateBefore);
    EXPECT_DOUBLE_EQ(ModelNumber(kDiffers, Memory::Configuration), modelsValue);
    EXPECT_DOUBLE_EQ(device.Get(kDiffers), devicesValue);

    // The DTM holds nothing of the data set any more: the next connection's transfer locks and unlocks it as usual.
    if (GetParam().answer != LateAnswer::GrantsOffline) {
        ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
    }
    ASSERT_TRUE(frame.Connect(channel));
    const testbed::CEventWatch next(*frame.Site());
    const std::wstring again = frame.NewInvokeId();
    ASSERT_TRUE(frame.Ask(GetParam().request, again, L"FDT"));
    ASSERT_TRUE(testbed::PumpUntil([&] { return TransferEnd(next, GetParam().finished, again).has_value(); }));
    EXPECT_TRUE(TransferEnd(next, GetParam().finished, again)->flag);
    Settle();
    EXPECT_EQ(frame.Site()->locksHeld, 0);
    EXPECT_EQ(next.Count(EventKind::LockDataSet), next.Count(EventKind::UnlockDataSet));
}

INSTANTIATE_TEST_SUITE_P(Transfers, WhileATransferLocks, ValuesIn(kLockedTransfers),
                         [](const TestParamInfo<LockedTransfer>& info) { return std::string(info.param.name); });

// The connection comes up on the communication client's thread, which tells the frame so. A frame that takes the
// channel back as it hears of it waits for the writes that have to reach the positioner first, and with them for the
// worker, which waits for the answer that brought the connection. Nothing of this may wait for the client's thread
// while it is still telling the frame: the release ends, at the latest once its answers are given up.
class WhileTheDtmTellsTheFrame : public ConnectedDtm {};

TEST_F(WhileTheDtmTellsTheFrame, AFrameThatTakesTheChannelBackAsItHearsThatItIsOnlineIsNotKeptWaiting)
{
    const test::CWatchdog guard(kHangGuard, "Taking the channel back as the connection comes up");
    std::optional<bool> releaseAccepted;
    ReleaseAsTheFrameHearsOnline(releaseAccepted);
    const testbed::CEventWatch watch(*frame.Site());
    ASSERT_TRUE(RequestRead({kRead}));
    ASSERT_TRUE(Request(RequestType::KeptWriteList,
                        CParameterListBuilder().AddParameter(kPut, std::to_wstring(kFirstPut)).GetXml()));
    ASSERT_TRUE(
        testbed::PumpUntil([&] { return watch.Count(EventKind::PreparedToReleaseCommunication) > 0; }, kHangGuard));
    EXPECT_EQ(releaseAccepted, true);
    frame.Script().onEvent = {};
    EXPECT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
}

// The frame hears that the DTM is online before the connection's first exchange, the identity check's command 0; on
// every new connection, since which of the two comes first would otherwise be a matter of the threads' turns.
TEST_F(WhileTheDtmTellsTheFrame, TheFrameHearsThatItIsOnlineBeforeTheFirstExchange)
{
    constexpr int kConnections = 8;
    std::vector<std::size_t> exchangesWhenTold;
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind == EventKind::OnlineStateChanged && event.flag)
            exchangesWhenTold.push_back(device.Exchanges().size());
    };
    for (int connection = 0; connection < kConnections; ++connection) {
        ClearRecords();
        ASSERT_TRUE(RequestRead({kRead}));
        Settle();
        ASSERT_THAT(Commands(), Not(IsEmpty()));
        EXPECT_EQ(Commands().front(), 0U);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
    }
    frame.Script().onEvent = {};
    EXPECT_EQ(exchangesWhenTold, std::vector<std::size_t>(kConnections, 0));
}
} // namespace
