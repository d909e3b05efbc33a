// Anyone who holds the DTM can hand it writes that a closed window still owed the positioner. The DTM sends and keeps
// only those that a page makes, with values that the parameters can hold; any other document is refused whole, with a
// failed call and an error in the trace, and nothing of it reaches the positioner, then or at a later connection, nor
// a window that opens later.
#include "common/ItemName.h"
#include "common/OwedWrite.h"
#include "tests/system/ConnectedDtm.h"

using ::testing::Bool;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::TestParamInfo;
using ::testing::WithParamInterface;

namespace {

constexpr unsigned kWriteCommand = 201;
constexpr double kRecordingOff = 0;
constexpr double kRecordingOn = 1;

std::wstring RecordingWrite(const std::wstring& value)
{
    return OwedWrite::Write({{.values = {{Param::EventTimelineConfig, value}},
                              .modeValue = ItemName::kOff, // as the page names none
                              .stillOnKey = L"EVENTLOG_STILL_OFF"}});
}

/// What an HDRL run owes the positioner that it left digital at its last step.
constexpr double kAnalog = 0;
constexpr double kDigital = 1;
constexpr double kOriginalCommand = 42.5;
constexpr double kRunsCommand = 80;
constexpr double kDownloadedCommand = 30;
/// How often the DTM writes a refused owed write in all before it gives it up.
constexpr long kTriesOfARefusedWrite = 3;
/// How often the DTM tries it once more at times of its own after those.
constexpr long kOwnTriesOfARefusedWrite = 3;

std::wstring HdrlOriginals()
{
    return OwedWrite::Write({{.values = {{Param::ControlEnable, L"0"}, {Param::PARAMETER_CmdPctDigital, L"42.5"}},
                              .modeKey = ItemName::kSetHdrlOff,
                              .stillOnKey = L"HDRL_STILL_ON"}});
}

class HandedOwedWrites : public ConnectedDtm {
protected:
    HRESULT Hand(const std::wstring& document, VARIANT_BOOL& handled)
    {
        handled = VARIANT_TRUE;
        return frame.As<IDTMBaseServices>()->SetItem(com::Bstr(ItemName::kHandOwedWrites), com::Variant(document),
                                                     &handled);
    }

    void HandOriginals()
    {
        VARIANT_BOOL handled = VARIANT_FALSE;
        ASSERT_EQ(Hand(HdrlOriginals(), handled), S_OK);
    }

    /// As a run leaves the positioner.
    void AtTheRunsLastStep()
    {
        device.Set(Param::ControlEnable, kDigital);
        device.Set(Param::PARAMETER_CmdPctDigital, kRunsCommand);
    }

    /// The frame's download; the call returns at once.
    void RequestDownload()
    {
        VARIANT_BOOL accepted = VARIANT_FALSE;
        ASSERT_EQ(frame.As<IDtmOnlineParameter>()->DownloadRequest(com::Bstr(L"download-over-owed"), com::Bstr(L""),
                                                                   &accepted),
                  S_OK);
        ASSERT_EQ(accepted, VARIANT_TRUE);
    }

    long BusyWrites() const { return device.Answered(kWriteCommand, testbed::ResponseCode::kBusy); }

    long TimesTold() const
    {
        return std::ranges::count_if(frame.Dialogs(), [](const testbed::UserMessage& message) {
            return message.text.find(L"HDRL test") != std::wstring::npos;
        });
    }

    /// What the DTM keeps, as a window that opens learns it.
    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }
};

TEST_F(HandedOwedWrites, ADocumentThatNoPageWritesIsRefusedAndNothingOfItGoesOutOrStays)
{
    const std::wstring aMillionDigits(1'000'000, L'7');
    std::wstring fiveThousand = L"<OwedWrites>";
    for (int write = 0; write < 5000; ++write)
        fiveThousand += L"<Write stillOn='EVENTLOG_STILL_OFF'><Parameter id='628' value='1'/></Write>";
    fiveThousand += L"</OwedWrites>";
    const std::wstring commandAsAWord =
        OwedWrite::Write({{.values = {{Param::PARAMETER_CmdPctDigital, L"one"}, {Param::ControlEnable, L"0"}},
                           .modeKey = ItemName::kSetHdrlOff,
                           .stillOnKey = L"HDRL_STILL_ON"}});
    const std::wstring unknown = OwedWrite::Write({{.values = {{60000, L"1"}}, .stillOnKey = L"EVENTLOG_STILL_OFF"}});
    const std::wstring startsAStroke = OwedWrite::Write({{.values = {{Param::CalibrationState, L"1"}},
                                                          .modeKey = ItemName::kSetCalibration,
                                                          .modeValue = ItemName::kOff,
                                                          .stillOnKey = L"STROKECAL_STILL_ON"}});
    const struct {
        const char* what;
        std::wstring document;
        unsigned code;
        const char* why; ///< in the error trace
    } cases[] = {
        {"a word for a number", commandAsAWord, 541, "cannot hold \"one\""},
        {"a parameter that the DTM lacks", unknown, 560, "60000"},
        {"a state that starts a stroke", startsAStroke, 541, "does not put CalibrationState back"},
        {"a value of a million digits", RecordingWrite(aMillionDigits), 526, "longer than 4096 characters"},
        {"5,000 writes of one parameter", fiveThousand, 526, "longer than 4096 characters"},
        {"not a document", L"one", 526, "Not a document of owed writes"},
    };
    GoOnline();
    device.Set(Param::EventTimelineConfig, kRecordingOff);
    for (const auto& [what, document, code, why] : cases) {
        VARIANT_BOOL handled = VARIANT_TRUE;
        EXPECT_EQ(Hand(document, handled), MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, code)) << what;
        EXPECT_EQ(handled, VARIANT_FALSE) << what;
        EXPECT_TRUE(trace.HasError(why)) << what;
    }
    Settle();
    EXPECT_THAT(Commands(), Not(Contains(kWriteCommand)));
    EXPECT_THAT(Kept(), IsEmpty());

    ASSERT_TRUE(frame.Disconnect());
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestRead({Param::tag}));
    Settle();
    EXPECT_THAT(Commands(), Not(Contains(kWriteCommand)));
    EXPECT_EQ(device.Get(Param::EventTimelineConfig), kRecordingOff);

    // What a page hands goes the same way, and out.
    device.ClearRecords();
    VARIANT_BOOL handled = VARIANT_FALSE;
    ASSERT_EQ(Hand(RecordingWrite(L"1"), handled), S_OK);
    EXPECT_EQ(handled, VARIANT_TRUE);
    Settle();
    EXPECT_THAT(device.Writes(), ElementsAre(testbed::VariableWrite{Param::EventTimelineConfig, kRecordingOn}));
}

// A write of the frame's is asked while the DTM tries the owed originals on a busy positioner, and fails: the download
// at the data set's lock, the write list on the busy positioner. The originals' tries go first, since the two share
// values, then the frame's write; what that leaves owed, all of it, goes out again at once with its tries, and once
// given up the user is told, once, through the frame with no window open.
class AFailedWriteOverOwed : public HandedOwedWrites, public WithParamInterface<bool> {
protected:
    void Settle() { ASSERT_TRUE(listener.AwaitIdleDtm()); }

    /// Once no window of the DTM's own is open: a listener of the frame's tells nobody, so the DTM tells through the
    /// frame.
    testbed::CNotificationRecorder listener{frame, false, L"Tests.FrameListener"};
};

TEST_P(AFailedWriteOverOwed, SendsTheOwedWriteAgainAtOnceAndTellsOfItOnceGivenUp)
{
    const bool download = GetParam();
    GoOnline();
    DigitalDataSet();
    ui.Unregister();
    AtTheRunsLastStep();
    device.Inject({.kind = testbed::FaultKind::ResponseCode,
                   .value = testbed::ResponseCode::kBusy,
                   .command = kWriteCommand,
                   .count = testbed::Fault::kAlways});
    channel->HoldAnswers(true);
    HandOriginals();
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "the first try is on its way";
    if (download) {
        frame.Script().refuseLock = true;
        RequestDownload();
    } else {
        ASSERT_TRUE(RequestWrite({{Param::ControlEnable, L"1"}}));
    }
    ReleaseWorker();
    ASSERT_TRUE(testbed::PumpUntil([&] { return TimesTold() == 1; }))
        << "the originals were given up untold after " << BusyWrites() << " busy writes";
    Settle();

    const long usersWrites = download ? 0 : 1;
    EXPECT_EQ(BusyWrites(), 2 * (kTriesOfARefusedWrite + kOwnTriesOfARefusedWrite) + usersWrites);
    EXPECT_EQ(TimesTold(), 1);
    EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kRunsCommand);

    // Still owed, they go out once the positioner takes them.
    device.ClearFaults();
    VARIANT_BOOL handled = VARIANT_FALSE;
    ASSERT_EQ(frame.As<IDTMBaseServices>()->SetItem(com::Bstr(ItemName::kSendOwedWrites), com::Variant(), &handled),
              S_OK);
    Settle();
    EXPECT_EQ(device.Get(Param::ControlEnable), kAnalog);
    EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
    EXPECT_EQ(TimesTold(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, AFailedWriteOverOwed, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Download" : "WriteList"; });

// The same write is handed again while the frame's download of its values waits: the new one is settled by it too, and
// the download, once the positioner has taken it, is the user's choice, which no owed write goes out over.
TEST_F(HandedOwedWrites, AWriteHandedAgainIsSettledByTheSameWritesOfTheUsers)
{
    GoOnline();
    DigitalDataSet();
    AtTheRunsLastStep();
    HoldWorker();
    HandOriginals();
    RequestDownload();
    HandOriginals();
    EXPECT_THAT(Kept(), ElementsAre(::testing::Field(&OwedWrite::waits, true)));
    ReleaseWorker();
    Settle();
    EXPECT_EQ(device.Get(Param::ControlEnable), kDigital);
    EXPECT_EQ(device.Get(Param::PARAMETER_CmdPctDigital), kDownloadedCommand);
    EXPECT_THAT(Kept(), IsEmpty());
}

} // namespace
