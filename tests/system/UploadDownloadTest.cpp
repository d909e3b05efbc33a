// Whole transfers between the data set and the simulated positioner.
#include "dtm/catalogues/CommandCatalogue.h"
#include "dtm/catalogues/ParameterCatalogue.h"
#include "tests/system/ConnectedDtm.h"

using testbed::CFrame;
using testbed::EventKind;
using testbed::Fault;
using testbed::FaultKind;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int kUploadReads = 43;
constexpr unsigned kIdentify = 0;

// One step at the start, one after each read and a closing 100, which makes 45 for 43 reads. After
// read k the step is (k - 1) * 100 / 43 rounded down: read 1 gives 0, read 2 gives 2, read 43
// gives 97.
constexpr int kUploadProgress[] = {0,  0,  2,  4,  6,  9,  11, 13, 16, 18, 20, 23, 25, 27, 30,
                                   32, 34, 37, 39, 41, 44, 46, 48, 51, 53, 55, 58, 60, 62, 65,
                                   67, 69, 72, 74, 76, 79, 81, 83, 86, 88, 90, 93, 95, 97, 100};
// The same rule over 27 writes gives 29 steps: write 3 shows 200 / 27, which is 7, and write 27
// shows 96 before the closing 100.
constexpr int kDownloadProgress[] = {0,  0,  3,  7,  11, 14, 18, 22, 25, 29, 33, 37, 40, 44, 48,
                                     51, 55, 59, 62, 66, 70, 74, 77, 81, 85, 88, 92, 96, 100};
// The order counts: the tests compare the writes with this list one by one and take its third
// entry, 135, as the write that fails.
constexpr unsigned kDownloadCommands[] = {51,  133, 135, 139, 141, 143, 145, 147, 149, 153, 155, 157, 159, 161,
                                          163, 167, 173, 177, 179, 181, 189, 203, 223, 225, 233, 237, 245};

// Collects the parameters from the request fields of each download command, in the order of the
// writes. Each listed command must be in the catalogue, as the result of Find is used without a
// check.
std::vector<ParameterId> DownloadedParameters()
{
    std::vector<ParameterId> ids;
    for (const unsigned command : kDownloadCommands)
        for (const CommandField& field : CommandCatalogue::Find(command)->request)
            std::ranges::copy(field.Parameters(), std::back_inserter(ids));
    return ids;
}

// Besides collecting the percentages it checks the display flag of each event, so a call can
// itself fail the test. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::vector<int> Progress(const CFrame& frame)
{
    std::vector<int> steps;
    for (const testbed::FrameEvent& event : frame.Events(EventKind::Progress)) {
        EXPECT_EQ(event.flag, event.percent != 100) << "only the last step hides the display";
        steps.push_back(event.percent);
    }
    return steps;
}

} // namespace

class UploadDownload : public ConnectedDtm {
protected:
    UploadDownload() { GoOnline(); }

    /// Runs a transfer to its very end and answers the last word to the user interface.
    template <class Method>
    std::wstring Transfer(Method request, NotificationId ended, std::optional<int> cancelAtStep = {})
    {
        // The counts that a test reads after a transfer cover this transfer alone, as everything
        // recorded earlier goes here. A test must therefore read its records before it starts the
        // next one.
        ClearRecords();
        const std::wstring invokeId = frame.NewInvokeId();
        // Counts progress events from 0, so cancelAtStep 0 cancels at the starting step and n
        // cancels after the nth read or write. An empty optional equals no number, so without it
        // nothing is cancelled.
        frame.Script().onEvent = [&, step = 0](const testbed::FrameEvent& event) mutable {
            if (event.kind == EventKind::Progress && step++ == cancelAtStep)
                frame.Ask(&IDtmOnlineParameter::CancelAction, invokeId);
        };
        EXPECT_TRUE(frame.Ask(request, invokeId, L"FDT"));
        const bool hasEnded = ui.WaitFor(ended);
        // The handler refers to locals of this call and must be gone before they are.
        frame.Script().onEvent = {};
        // A transfer that never reports its end yields a text that matches none of the expected
        // ones, so the comparison in the test fails readably.
        return hasEnded ? ui.Texts(ended).back() : L"no end";
    }

    std::wstring Upload(std::optional<int> cancelAtStep = {})
    {
        return Transfer(&IDtmOnlineParameter::UploadRequest, Notification::UploadEnded, cancelAtStep);
    }

    std::wstring Download(std::optional<int> cancelAtStep = {})
    {
        return Transfer(&IDtmOnlineParameter::DownloadRequest, Notification::DownloadEnded, cancelAtStep);
    }

    /// Moves every ranged setting of the download away from what a new positioner has.
    void Commission()
    {
        for (const ParameterId id : DownloadedParameters()) {
            const ParameterRow& row = *ParameterCatalogue::Find(id);
            if (!row.range || row.range->high < 50 || row.range->high > 1e6)
                continue;
            // Moves by one unit of the scaled value, downwards where one more would leave the
            // range: with a factor of 1 and a high of 100, a value of 100 becomes 99 and a value
            // of 40 becomes 41.
            const double step = device.Get(id) / row.factor + 1 <= row.range->high ? 1 : -1;
            device.Set(id, device.Get(id) + step * row.factor);
        }
    }
};

TEST_F(UploadDownload, ASavedUploadMakesASecondDeviceEqualToTheFirst)
{
    Commission();
    // Taken before the upload, to show afterwards that the upload fills the data set and leaves
    // the online value alone.
    const std::wstring onlineValue = ModelValue(Param::final_assembly_number);

    ASSERT_EQ(Upload(), L"Success");
    // One exchange for the identity check and 43 for the reads, 44 in all.
    EXPECT_EQ(device.Exchanges().size(), 1u + kUploadReads);
    EXPECT_THAT(device.Writes(), testing::IsEmpty());
    EXPECT_THAT(Progress(frame), ElementsAreArray(kUploadProgress));
    EXPECT_EQ(AuditTrail(frame), L"[Upload started. Upload finished. ]");
    EXPECT_TRUE(frame.Events(EventKind::UploadFinished).at(0).flag);
    EXPECT_EQ(frame.Status(L"dataSetState"), L"allDataLoaded");
    EXPECT_EQ(ModelValue(Param::final_assembly_number), onlineValue);
    EXPECT_THAT(trace.Errors(), testing::IsEmpty());

    const auto spareChannel = com::Make<testbed::CPositionerChannel>();
    testbed::CPositioner& spare = spareChannel->Device();
    const std::vector<ParameterId> ids = DownloadedParameters();
    const auto differs = [&](ParameterId id) { return spare.GetBytes(id) != device.GetBytes(id); };
    // Makes sure that the two devices really differ before the download; otherwise the comparison
    // after it would prove nothing.
    ASSERT_GT(std::ranges::count_if(ids, differs), 50);

    // The second frame gets only the stored data set of the first one, so whatever reaches the
    // spare device has passed through the save.
    CFrame second({.channel = spareChannel, .dataSet = frame.Stored()});
    ASSERT_TRUE(second.Download());
    ASSERT_TRUE(second.WaitFor(EventKind::EndTransaction));

    for (const ParameterId id : ids)
        EXPECT_FALSE(differs(id)) << std::wstring(ParameterCatalogue::Find(id)->name);
    std::vector<unsigned> writes;
    // The identity check and command 200 also appear among the exchanges but are not in the
    // expected list, so they are left out.
    for (const testbed::Exchange& exchange : spare.Exchanges())
        if (exchange.command != kIdentify && exchange.command != 200)
            writes.push_back(exchange.command);
    EXPECT_THAT(writes, ElementsAreArray(kDownloadCommands));
    EXPECT_THAT(Progress(second), ElementsAreArray(kDownloadProgress));
    EXPECT_EQ(AuditTrail(second), L"[Download started. Download finished. ]");
}

// What an upload's answers put into the data set is told as the data set's: a window that shows the positioner's live
// values must not take it for an answer of its own, which that memory does not hold. A download's answers land in both.
TEST_F(UploadDownload, WhatATransferReadsIsToldAsTheAnswerOfTheMemoryThatHoldsIt)
{
    const std::wstring bodySize = std::to_wstring(Param::VALVE_Body_Size);
    ASSERT_EQ(Upload(), L"Success");
    // The check that a text is absent would pass too early if notifications were still on their
    // way, so they are awaited first.
    ASSERT_TRUE(ui.AwaitNotifications());
    EXPECT_THAT(ui.Texts(Notification::DataSetParameterChanged), testing::Contains(bodySize));
    EXPECT_THAT(ui.Texts(Notification::ParameterChanged), testing::Not(testing::Contains(bodySize)));

    ASSERT_EQ(Download(), L"Success");
    ASSERT_TRUE(ui.AwaitNotifications());
    EXPECT_THAT(ui.Texts(Notification::DataSetParameterChanged), testing::Contains(bodySize));
    EXPECT_THAT(ui.Texts(Notification::ParameterChanged), testing::Contains(bodySize));
}

TEST_F(UploadDownload, AFailureAtAnyReadRestoresThePreviousValues)
{
    const Fault faults[] = {{FaultKind::ResponseCode, testbed::ResponseCode::kNotImplemented},
                            {FaultKind::CommunicationStatus, 0x88},
                            {FaultKind::CommunicationError},
                            {FaultKind::ShortAnswer, 0}};
    const std::wstring before = ConfigurationImage(frame);

    for (int position = 0; position < kUploadReads; ++position) {
        // The four faults take turns over the positions: position 5 gets the second one, as 5 % 4
        // is 1.
        SCOPED_TRACE(position);
        // The first read is command 0 once more, after the one that identifies the device.
        Fault fault = faults[position % std::size(faults)];
        fault.command = position == 0 ? std::optional(kIdentify) : std::nullopt;
        // Position 0 lets the identity check pass and fails the second command 0. A fault without
        // a command does not count the command 0 exchanges, so position 1 skips none and position
        // 3 skips two.
        fault.skip = position == 0 ? 1 : position - 1;
        device.Inject(fault);

        ASSERT_EQ(Upload(), L"Error");
        // The identity check, the reads that went well and the one that failed: at position 3 that
        // is 5 exchanges.
        EXPECT_EQ(device.Exchanges().size(), 2u + position);
        EXPECT_FALSE(frame.Events(EventKind::UploadFinished).at(0).flag);
        EXPECT_EQ(Progress(frame).size(), 2u + position);
        EXPECT_EQ(Progress(frame).back(), 100);
        EXPECT_EQ(AuditTrail(frame), L"[Upload started. Error during Upload. Before image was applied. ]");
        // Stops at the first difference, as later positions would start from values that are no
        // longer the previous ones.
        ASSERT_TRUE(ConfigurationImage(frame) == before);
    }

    // A full upload does change the image, so the equality checked in the loop means that values
    // were put back.
    EXPECT_EQ(Upload(), L"Success");
    EXPECT_FALSE(ConfigurationImage(frame) == before);
}

TEST_F(UploadDownload, ACancelAtAnyReadRestoresThePreviousValuesAndStopsNoOtherUpload)
{
    const std::wstring before = ConfigurationImage(frame);
    const std::wstring tag = ModelValue(Param::tag, Memory::Configuration);

    // Runs up to and including 43: that step shows 97 after the last read, and a cancel there
    // still restores the values. Only step 44, the closing 100, comes too late.
    for (int reads = 0; reads <= kUploadReads; ++reads) {
        SCOPED_TRACE(reads);
        ASSERT_EQ(Upload(reads), L"Canceled");
        EXPECT_EQ(device.Exchanges().size(), 1u + reads);
        EXPECT_EQ(Progress(frame).back(), 100);
        EXPECT_EQ(AuditTrail(frame), L"[Upload started. Upload aborted. Before image was applied. ]");
        EXPECT_EQ(ModelValue(Param::tag, Memory::Configuration), tag);
        ASSERT_TRUE(ConfigurationImage(frame) == before);
    }

    EXPECT_EQ(Upload(kUploadReads + 1), L"Success") << "with the last progress step it is too late to cancel";
    EXPECT_EQ(Upload(), L"Success");
}

TEST_F(UploadDownload, ADownloadStopsAtWhatTheDeviceDoesNotCarryOut)
{
    constexpr unsigned kThirdWrite = kDownloadCommands[2];
    ASSERT_EQ(Upload(), L"Success");
    const std::wstring uploaded = ConfigurationImage(frame);

    for (const Fault& fault : {Fault{FaultKind::ResponseCode, testbed::ResponseCode::kAccessRestricted, kThirdWrite},
                               Fault{FaultKind::ResponseCode, testbed::ResponseCode::kInvalidSelection, kThirdWrite},
                               Fault{FaultKind::CommunicationStatus, 0x88, kThirdWrite},
                               Fault{FaultKind::CommunicationError, 0, kThirdWrite}}) {
        SCOPED_TRACE(static_cast<int>(fault.value));
        device.Inject(fault);
        EXPECT_EQ(Download(), L"Error");
        EXPECT_THAT(Commands(), ElementsAre(kIdentify, 51, 133, kThirdWrite));
        // The start, the steps after writes 51 and 133, then the closing 100; the failed write
        // adds no step of its own.
        EXPECT_THAT(Progress(frame), ElementsAre(0, 0, 3, 100));
        EXPECT_EQ(AuditTrail(frame), L"[Download started. Download finished with error. ]");
        EXPECT_FALSE(frame.Events(EventKind::DownloadFinished).at(0).flag);
        EXPECT_TRUE(trace.HasError("Parameter CurveCstY_0 could not be written"));
    }

    // Step 2 is reported after the second write, so 133 is the last command sent.
    EXPECT_EQ(Download(2), L"Canceled");
    EXPECT_THAT(Commands(), ElementsAre(kIdentify, 51, 133));
    EXPECT_THAT(Progress(frame), ElementsAre(0, 0, 3, 100));
    EXPECT_EQ(AuditTrail(frame), L"[Download started. Download aborted. ]");
    EXPECT_TRUE(ConfigurationImage(frame) == uploaded);

    EXPECT_EQ(Download(), L"Success");
}

// An edit of the data set made while a download runs waits for its commit, although the download's end has the frame
// save the data set; the commit then has it stored.
TEST_F(UploadDownload, AnEditMadeWhileADownloadRunsOutlivesTheSaveAtItsEnd)
{
    // Loads the stored data set into a frame of its own, so it sees what was saved and not what
    // the running DTM holds in memory.
    const auto storedGain = [&] {
        const CFrame reloaded({.dataSet = frame.Stored()});
        long kind = 0;
        return testbed::XmlValue(reloaded.AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Configuration,
                                                  Param::PGainMaxCls, &kind),
                                 L"/ControlData/@value");
    };
    ClearRecords();
    std::optional<std::wstring> edited;
    std::size_t savesBeforeTheEdit = 0;
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        // Edits once, at the first step above 0. That step comes after the second write, so the
        // download is surely under way.
        if (event.kind != EventKind::Progress || event.percent == 0 || edited)
            return;
        // Counted before the edit, so that the wait below needs a save that came after it.
        savesBeforeTheEdit = frame.Count(EventKind::SaveRequest);
        edited = frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxCls,
                               L"1234");
    };
    ASSERT_TRUE(frame.Download());
    frame.Script().onEvent = {};
    ASSERT_EQ(edited, L"");
    ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest, savesBeforeTheEdit + 1));
    EXPECT_EQ(ModelNumber(Param::PGainMaxCls, Memory::Configuration), 1234);

    // Each save from now on may be the commit's.
    std::size_t saves = frame.Count(EventKind::SaveRequest);
    ASSERT_TRUE(Request(RequestType::CommitEditSession, {}, Memory::Configuration));
    EXPECT_TRUE(testbed::PumpUntil([&] {
        // Loads the stored data set again only after a new save. A save without the edit just lets
        // the wait go on, so it does not matter which save is the commit's.
        if (frame.Count(EventKind::SaveRequest) == saves)
            return false;
        saves = frame.Count(EventKind::SaveRequest);
        return storedGain() == L"1234";
    })) << "the commit stored nothing";
}

TEST_F(UploadDownload, AWarningPassesButACodeThatTheCommandDoesNotKnowFails)
{
    constexpr std::uint8_t kUpdateFailure = 8;
    constexpr unsigned kReadDynamicVariables = 3;

    device.Inject({FaultKind::ResponseCode, kUpdateFailure, kReadDynamicVariables});
    EXPECT_EQ(Upload(), L"Success");
    // Shows that the warning really arrived; without this, the upload's success could mean that
    // the fault was never met.
    EXPECT_EQ(std::ranges::count(device.Exchanges(), kUpdateFailure, &testbed::Exchange::responseCode), 1);

    device.Inject({FaultKind::ResponseCode, kUpdateFailure, kDownloadCommands[0]});
    EXPECT_EQ(Download(), L"Error");
}

TEST_F(UploadDownload, AnotherKindOfDeviceIsNeitherReadNorWritten)
{
    // The fault must last, as each transfer in the loop asks for the identity anew.
    device.Inject({.kind = FaultKind::WrongIdentity, .command = kIdentify, .count = Fault::kAlways});
    frame.Script().refuseAuditTransaction = true;

    for (const bool upload : {true, false}) {
        EXPECT_EQ(upload ? Upload() : Download(), L"Error");
        EXPECT_THAT(Commands(), ElementsAre(kIdentify));
        EXPECT_THAT(Progress(frame), ElementsAre(0, 100));
        EXPECT_EQ(frame.Events(EventKind::ErrorMessage).at(0).text,
                  L"The device does not answer or is not a Tarno 610.");
        EXPECT_EQ(AuditTrail(frame), L"[") << "a refused transaction gets no events and no end";
    }
}
