// Uploads and downloads that lose their device on the way: the connection drops, the device falls silent, the frame
// takes the channel or the whole DTM back. None of them may pass for done, or keep the frame waiting.
#include "platform/com/Library.h"
#include "tests/support/DeviceModes.h"
#include "tests/support/Sandbox.h"
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using testbed::Fault;
using testbed::FaultKind;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::SizeIs;

namespace {

constexpr int kUploadReads = 43;
constexpr int kDownloadWrites = 27;

enum class Operation { Upload, Download };

enum class Cut {
    Dropped,         ///< the channel breaks the connection off instead of answering, and tells the DTM
    SilentCancelled, ///< the device never answers, and the frame cancels the transfer
    SilentReleased,  ///< the device never answers, and the frame takes its channel back
};

struct Case {
    Operation operation;
    /// The exchange that the cut hits: 0 is the identity check, the reads or writes follow it.
    int exchange;
    Cut cut;
};

std::string Describe(const Case& row)
{
    return std::string(row.operation == Operation::Upload ? "upload" : "download") + " at exchange " +
           std::to_string(row.exchange) + ", cut " + std::to_string(static_cast<int>(row.cut));
}

struct Wording {
    Operation operation;
    decltype(&IDtmOnlineParameter::UploadRequest) request;
    NotificationId ended;
    EventKind finished;
    const wchar_t* auditedFailure;
};

constexpr Wording kWordings[] = {
    {Operation::Upload, &IDtmOnlineParameter::UploadRequest, Notification::UploadEnded, EventKind::UploadFinished,
     L"[Upload started. Error during Upload. Before image was applied. ]"},
    {Operation::Download, &IDtmOnlineParameter::DownloadRequest, Notification::DownloadEnded,
     EventKind::DownloadFinished, L"[Download started. Download finished with error. ]"},
};

const Wording& WordingOf(Operation operation)
{
    return kWordings[operation == Operation::Upload ? 0 : 1];
}

/// A fault that hits the given exchange of a transfer. A fault without a command passes over command 0, which is the
/// identity check and also the first read of an upload.
Fault FaultAt(Operation operation, int exchange, FaultKind kind)
{
    const int commandZeros = operation == Operation::Upload ? 2 : 1;
    if (exchange < commandZeros)
        return {.kind = kind, .command = 0u, .skip = exchange};
    return {.kind = kind, .skip = exchange - commandZeros};
}

class TransferFaults : public ConnectedDtm {
protected:
    TransferFaults() { GoOnline(); }

    /// Each case starts from a data set that is not said to match the device, as after an edit.
    void EditDataSet()
    {
        ASSERT_TRUE(Request(RequestType::CommitEditSession, {}, Memory::Configuration));
        Settle();
        ASSERT_EQ(frame.Status(L"dataSetState"), L"validModified");
    }

    std::wstring Start(Operation operation)
    {
        ClearRecords();
        const std::wstring invokeId = frame.NewInvokeId();
        EXPECT_TRUE(frame.Ask(WordingOf(operation).request, invokeId, L"FDT"));
        return invokeId;
    }

    /// The last word to the user interface, or "no end".
    std::wstring AwaitEnd(Operation operation)
    {
        const NotificationId ended = WordingOf(operation).ended;
        return ui.WaitFor(ended) ? ui.Texts(ended).back() : L"no end";
    }

    std::wstring Run(Operation operation)
    {
        Start(operation);
        return AwaitEnd(operation);
    }

    void AwaitSilentExchange()
    {
        ASSERT_TRUE(testbed::PumpUntil(
            [&] { return !device.Exchanges().empty() && device.Exchanges().back().fault == FaultKind::Silence; }));
    }

    /// Cuts the transfer as the case says, and answers whether the frame took the channel back.
    bool CutOff(const Case& row, const std::wstring& invokeId)
    {
        switch (row.cut) {
        case Cut::Dropped: return false;
        case Cut::SilentCancelled:
            AwaitSilentExchange();
            EXPECT_TRUE(frame.Ask(&IDtmOnlineParameter::CancelAction, invokeId));
            return false;
        case Cut::SilentReleased:
            AwaitSilentExchange();
            EXPECT_TRUE(frame.Disconnect());
            return true;
        }
        return false;
    }

    /// What a transfer that did not complete must not claim, and what the next one must still do.
    void Check(const Case& row)
    {
        SCOPED_TRACE(Describe(row));
        const Wording& wording = WordingOf(row.operation);
        const std::wstring imageBefore = ConfigurationImage(frame);
        const std::wstring dataSetStateBefore = frame.Status(L"dataSetState");
        const std::wstring modifiedBefore = frame.Status(L"modifiedInDevice");
        const test::DeviceModes modesBefore = test::DeviceModes::Of(device);

        device.Inject(
            FaultAt(row.operation, row.exchange, row.cut == Cut::Dropped ? FaultKind::Abort : FaultKind::Silence));
        const bool released = CutOff(row, Start(row.operation));

        EXPECT_EQ(AwaitEnd(row.operation), L"Error");
        EXPECT_EQ(AuditTrail(frame), wording.auditedFailure);
        if (!released)
            Settle();
        EXPECT_EQ(device.Exchanges().size(), static_cast<std::size_t>(row.exchange) + 1) << "nothing after the cut";
        EXPECT_THAT(frame.Events(wording.finished), ElementsAre(Field(&testbed::FrameEvent::flag, false)));
        const auto progress = frame.Events(EventKind::Progress);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back().percent, 100);
        EXPECT_FALSE(progress.back().flag) << "the progress display is taken down";
        EXPECT_TRUE(ConfigurationImage(frame) == imageBefore) << "the data set is as it was";
        EXPECT_EQ(frame.Status(L"dataSetState"), dataSetStateBefore) << "the data set is not said to match the device";
        EXPECT_EQ(frame.Status(L"modifiedInDevice"), modifiedBefore);
        EXPECT_EQ(test::DeviceModes::Of(device), modesBefore);

        device.ClearFaults();
        if (released) {
            ASSERT_TRUE(frame.Connect(channel));
        }
        EXPECT_EQ(Run(row.operation), L"Success") << "the next transfer";
        EXPECT_EQ(frame.Status(L"dataSetState"), L"allDataLoaded");
    }
};

TEST_F(TransferFaults, AConnectionThatDropsAtAnyStepFailsTheTransferAndLeavesTheDataSetAsItWas)
{
    const Case cases[] = {
        {Operation::Upload, 0, Cut::Dropped},
        {Operation::Upload, 1, Cut::Dropped},
        {Operation::Upload, kUploadReads / 2, Cut::Dropped},
        {Operation::Upload, kUploadReads, Cut::Dropped},
        {Operation::Download, 0, Cut::Dropped},
        {Operation::Download, 1, Cut::Dropped},
        {Operation::Download, kDownloadWrites / 2, Cut::Dropped},
        {Operation::Download, kDownloadWrites, Cut::Dropped},
    };
    for (const Case& row : cases) {
        EditDataSet();
        Check(row);
    }
}

TEST_F(TransferFaults, ADeviceThatFallsSilentKeepsNeitherACancelNorAReleaseWaiting)
{
    const Case cases[] = {
        {Operation::Upload, 0, Cut::SilentCancelled},
        {Operation::Upload, kUploadReads / 2, Cut::SilentCancelled},
        {Operation::Download, kDownloadWrites / 2, Cut::SilentCancelled},
        {Operation::Upload, 1, Cut::SilentReleased},
        {Operation::Download, kDownloadWrites, Cut::SilentReleased},
    };
    for (const Case& row : cases) {
        EditDataSet();
        Check(row);
    }
}

// The frame waits for its event, so a transfer that is under way when the channel is taken back is seen through; the
// positioner is left in service, and the report is the truth.
TEST_F(TransferFaults, ATransferUnderWayWhenTheChannelIsTakenBackEndsTruly)
{
    constexpr int kHeldAtStep = 10;
    for (const Operation operation : {Operation::Upload, Operation::Download}) {
        SCOPED_TRACE(operation == Operation::Upload ? "upload" : "download");
        const test::DeviceModes modesBefore = test::DeviceModes::Of(device);
        frame.Script().onEvent = [&, step = 0](const testbed::FrameEvent& event) mutable {
            if (event.kind == EventKind::Progress && step++ == kHeldAtStep)
                channel->HoldAnswers(true);
        };
        Start(operation);
        ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
        frame.Script().onEvent = {};

        ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
        ReleaseWorker();
        ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
        ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));

        EXPECT_EQ(AwaitEnd(operation), L"Success");
        const std::size_t exchanges = 1 + (operation == Operation::Upload ? kUploadReads : kDownloadWrites);
        EXPECT_EQ(device.Exchanges().size(), exchanges);
        EXPECT_THAT(frame.Events(WordingOf(operation).finished), ElementsAre(Field(&testbed::FrameEvent::flag, true)));
        EXPECT_EQ(test::DeviceModes::Of(device), modesBefore);
        EXPECT_FALSE(channel->IsConnected());
        ASSERT_TRUE(frame.Connect(channel));
    }
}

HRESULT CanUnloadNow()
{
    return com::Library(test::InstallFolder() / L"Trn610DTM.dll").Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow")();
}

TEST(TransferRelease, ADtmReleasedInTheMiddleOfADownloadLeavesTheDeviceInServiceAndItsModuleFree)
{
    {
        const auto channel = com::Make<testbed::CPositionerChannel>();
        testbed::CPositioner& device = channel->Device();
        const test::DeviceModes modesBefore = test::DeviceModes::Of(device);
        testbed::CFrame frame({.channel = channel});
        ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::DownloadRequest, frame.NewInvokeId(), L"FDT"));
        ASSERT_TRUE(testbed::PumpUntil([&] { return device.Exchanges().size() > kDownloadWrites / 2; }));

        ASSERT_TRUE(frame.Close());
        EXPECT_EQ(test::DeviceModes::Of(device), modesBefore);
        EXPECT_FALSE(channel->IsConnected());
        const auto finished = frame.Events(EventKind::DownloadFinished);
        ASSERT_THAT(finished, SizeIs(1));
        EXPECT_EQ(finished[0].flag, device.Exchanges().size() == 1 + kDownloadWrites);
    }
    EXPECT_TRUE(testbed::PumpUntil([] { return CanUnloadNow() == S_OK; }));
}

} // namespace
