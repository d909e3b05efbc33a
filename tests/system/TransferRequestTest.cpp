// How the frame's upload and download requests are queued, cancelled and reported.
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// Starts each test with the DTM online. Upload, Download and Cancel return only whether the
// request was taken; how a transfer ended is read from the frame's events and the user interface's
// texts.
class TransferRequests : public ConnectedDtm {
protected:
    void SetUp() override { GoOnline(); }

    bool Upload(const std::wstring& id) { return frame.Ask(&IDtmOnlineParameter::UploadRequest, id, L"FDT"); }
    bool Download(const std::wstring& id) { return frame.Ask(&IDtmOnlineParameter::DownloadRequest, id, L"FDT"); }
    bool Cancel(const std::wstring& id) { return frame.Ask(&IDtmOnlineParameter::CancelAction, id); }

    // Keeps uploads and downloads in one list in the order in which the frame recorded them, so a
    // test can check the order across both kinds. A transfer without a finished event leaves no
    // entry.
    std::vector<std::pair<std::wstring, bool>> Finished() const
    {
        std::vector<std::pair<std::wstring, bool>> finished;
        for (const testbed::FrameEvent& event : frame.Events())
            if (event.kind == EventKind::UploadFinished || event.kind == EventKind::DownloadFinished)
                finished.emplace_back(event.subject, event.flag);
        return finished;
    }
};

// A download goes before what waits only as far as a transfer, which shares the data set with it.
TEST_F(TransferRequests, EachFinishesUnderItsOwnIdentifierInTheOrderAsked)
{
    ASSERT_TRUE(frame.Upload());
    Settle();
    ClearRecords();

    // With the worker held, all three requests wait together before the first one starts, so the
    // order of the results comes from the queue and not from timing.
    HoldWorker();
    ASSERT_TRUE(Upload(L"a") && Upload(L"b") && Download(L"c"));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Finished(), ElementsAre(Pair(L"a", true), Pair(L"b", true), Pair(L"c", true)));
    EXPECT_THAT(ui.Texts(Notification::UploadRequested), ElementsAre(L"", L""));
    EXPECT_THAT(ui.Texts(Notification::UploadEnded), ElementsAre(L"Success", L"Success"));
    EXPECT_THAT(ui.Texts(Notification::DownloadEnded), ElementsAre(L"Success"));
    EXPECT_EQ(frame.Count(EventKind::LockDataSet), frame.Count(EventKind::UnlockDataSet));
}

TEST_F(TransferRequests, ACancelStopsOnlyItsOwnTransferAndEachEndsWithOneTrueText)
{
    HoldWorker();
    ASSERT_TRUE(Upload(L"cancelled") && Upload(L"failing"));
    // The cancel comes while the worker is held, so this upload sends nothing and the fault
    // injected next is left for "failing".
    EXPECT_TRUE(Cancel(L"cancelled"));
    device.Inject({testbed::FaultKind::CommunicationError});
    ReleaseWorker();
    Settle();

    EXPECT_TRUE(Cancel(L"failing")); // too late
    EXPECT_TRUE(Cancel(L""));
    ASSERT_TRUE(Upload(L"good"));
    Settle();

    // The cancelled upload gets no finished event, yet the user interface still gets its text,
    // hence two pairs here but three texts below.
    EXPECT_THAT(Finished(), ElementsAre(Pair(L"failing", false), Pair(L"good", true)));
    EXPECT_THAT(ui.Texts(Notification::UploadEnded), ElementsAre(L"Canceled", L"Error", L"Success"));
}

TEST_F(TransferRequests, NothingIsTransferredWithoutTheLockOnTheDataSet)
{
    frame.Script().refuseLock = true;
    ASSERT_TRUE(Download(L"d"));
    Settle();

    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(Finished(), ElementsAre(Pair(L"d", false)));
    EXPECT_EQ(frame.Events(EventKind::ErrorMessage).at(0).text,
              L"Locking data set failed. Downloading parameters can not be performed.");
}

TEST_F(TransferRequests, ThoseDroppedAtReleaseFinishAsFailedAndLaterOnesAreRefused)
{
    HoldWorker();
    ASSERT_TRUE(Upload(L"u") && Download(L"d"));
    ASSERT_TRUE(frame.Ask(&IDtm::InvokeFunctionRequest, L"i", FunctionCallDocument(testbed::Function::Identify)));
    // The worker is let go only when the frame hears, during Disconnect, that the identify call
    // has ended. Until then both transfers are still waiting, so no command reaches the device.
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind == EventKind::FunctionFinished)
            ReleaseWorker();
    };
    ASSERT_TRUE(frame.Disconnect());

    EXPECT_THAT(Finished(), ElementsAre(Pair(L"u", false), Pair(L"d", false)));
    EXPECT_FALSE(frame.Events(EventKind::FunctionFinished).at(0).flag);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_FALSE(Upload(L"offline"));
}

} // namespace
