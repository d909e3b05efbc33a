// An edit of the data set that waits for its commit is the edit session's alone: what works on the data set as a whole
// (transfers, the frame's parameters, saves, the release, the end) works on the committed values and leaves the edit
// waiting, for a commit or a restart, also where it equals the value that an upload read.
#include "tests/system/ConnectedDtm.h"

using testbed::CFrame;
using testbed::DataSet;
using testbed::EventKind;
using testbed::FaultKind;
using testing::ElementsAre;

namespace {

// A whole byte, which both the upload and the download carry.
constexpr ParameterId kEdited = Param::PstSchedHr;
constexpr int kUploadReads = 43;
// Late enough that the upload has read the edited value, which it reads among its last.
constexpr int kCancelledAtStep = kUploadReads - 2;

/// What a window shows of a value of the data set: its value, or whether it is marked modified ("1" or "0").
std::wstring DescribedIn(const CFrame& frame, ParameterId id, const wchar_t* attribute = L"value")
{
    long kind = 0;
    return testbed::XmlValue(
        frame.AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Configuration, id, &kind),
        std::wstring(L"/ControlData/@") + attribute);
}

std::wstring EditedValueIn(const CFrame& frame)
{
    return DescribedIn(frame, kEdited);
}

/// The committed value as a data set holds it, read by a DTM that loads it.
std::wstring ValueIn(const DataSet& dataSet, ParameterId id)
{
    return DescribedIn(CFrame({.dataSet = dataSet}), id);
}

std::wstring EditedValueIn(const DataSet& dataSet)
{
    return ValueIn(dataSet, kEdited);
}

std::wstring StorageState(const CFrame& frame)
{
    return testbed::XmlValue(frame.Parameters(), L"/FDT/@fdt:storageState");
}

class AnEditThatWaits : public ConnectedDtm {
protected:
    void Edit(int value) { Edit(kEdited, std::to_wstring(value)); }
    void Edit(ParameterId id, const std::wstring& value)
    {
        ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, id, value), L"");
    }

    /// What the window's page shows: the edit while one waits.
    std::wstring Shown() { return EditedValueIn(frame); }
    /// What a save would store now.
    std::wstring Committed() const { return EditedValueIn(frame.Save(false)); }

    RequestNumber Ask(RequestType type)
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
        EXPECT_NE(number, 0U);
        EXPECT_TRUE(Request(type, NumberedArgument(number, L""), Memory::Configuration));
        return number;
    }

    /// Starts an upload or a download; `onProgress` runs inside the frame's news of each step.
    void Start(decltype(&IDtmOnlineParameter::UploadRequest) request, std::function<void(int step)> onProgress = {})
    {
        const std::wstring invokeId = frame.NewInvokeId();
        frame.Script().onEvent = [&, invokeId, onProgress, step = 0](const testbed::FrameEvent& event) mutable {
            if (event.kind == EventKind::Progress && onProgress)
                onProgress(step++);
        };
        cancel = [this, invokeId] { EXPECT_TRUE(frame.Ask(&IDtmOnlineParameter::CancelAction, invokeId)); };
        EXPECT_TRUE(frame.Ask(request, invokeId, L"FDT"));
    }

    /// The last word of the transfer to the user interface.
    std::wstring AwaitEnd(NotificationId ended)
    {
        const bool hasEnded = ui.WaitFor(ended);
        frame.Script().onEvent = {};
        return hasEnded ? ui.Texts(ended).back() : L"no end";
    }

    std::wstring Upload(std::function<void(int step)> onProgress = {})
    {
        Start(&IDtmOnlineParameter::UploadRequest, std::move(onProgress));
        return AwaitEnd(Notification::UploadEnded);
    }

    /// Waits until the frame has been asked to store the data set with this value, and answers whether it was.
    bool AwaitStored(const std::wstring& value, ParameterId id = kEdited)
    {
        std::size_t saves = 0;
        return testbed::PumpUntil([&] {
            if (frame.Count(EventKind::SaveRequest) == saves)
                return false;
            saves = frame.Count(EventKind::SaveRequest);
            return ValueIn(frame.Stored(), id) == value;
        });
    }

    /// Commits what waits, and answers whether the window was told that the commit ended.
    bool Commit()
    {
        const RequestNumber commit = Ask(RequestType::CommitEditSession);
        Settle();
        return Ends({commit}) == std::vector{Told(Notification::RequestEnded, commit)};
    }

    std::function<void()> cancel;
};

enum class Operation {
    UploadTaken,
    // One upload that reads the edit's value, then one that reads another.
    UploadsTaken,
    UploadFailed,
    UploadCancelled,
    Download,
    SetParameters,
    Save,
    Release
};

constexpr bool kEqual = true;

struct Row {
    Operation operation;
    const char* name;
    /// What the caller that asked for the operation was told.
    const wchar_t* told;
    /// Whether the edit equals the value that the positioner holds, so that the upload brings the edit's value.
    bool equal = false;
};

constexpr Row kOperations[] = {
    // The first runs before the DTM has gone online, and connects for itself.
    {Operation::UploadFailed, "an upload that fails, the first as it connects", L"Error"},
    {Operation::UploadTaken, "an upload", L"Success"},
    {Operation::UploadFailed, "an upload that fails", L"Error"},
    {Operation::UploadCancelled, "an upload that the frame cancels", L"Canceled"},
    {Operation::UploadFailed, "an upload that reads the edit's value and fails", L"Error", kEqual},
    {Operation::UploadCancelled, "an upload that reads the edit's value and is cancelled", L"Canceled", kEqual},
    {Operation::UploadsTaken, "an upload that reads the edit's value, then one that reads another", L"Success", kEqual},
    {Operation::Download, "a download", L"Success"},
    {Operation::SetParameters, "the frame's parameters", L"1"},
    {Operation::Save, "a save that clears the dirty state", L"1"},
    {Operation::Release, "the release of the channel", L"1"},
};

enum class Then { Commit, Restart };

} // namespace

TEST_F(AnEditThatWaits, IsLeftWaitingByWhatWorksOnTheWholeDataSetAndOnlyItsCommitStoresIt)
{
    int next = 100;
    for (const Row& row : kOperations) {
        for (const Then then : {Then::Commit, Then::Restart}) {
            SCOPED_TRACE(std::string(row.name) + (then == Then::Commit ? ", then a commit" : ", then a restart"));
            const int before = std::stoi(Committed());
            const int inDevice = before + 1;
            next += 6;
            const int edit = row.equal ? inDevice : next;
            device.Set(kEdited, inDevice);
            frame.Save();
            ASSERT_FALSE(frame.IsDirty());
            ClearRecords();
            Edit(edit);
            EXPECT_FALSE(frame.IsDirty()) << "an edit that waits is not yet the data set's";

            std::wstring told = L"1";
            switch (row.operation) {
            case Operation::UploadTaken: told = Upload(); break;
            case Operation::UploadsTaken:
                EXPECT_EQ(Upload(), L"Success");
                device.Set(kEdited, inDevice + 1);
                told = Upload();
                break;
            case Operation::UploadFailed:
                device.Inject({.kind = FaultKind::ResponseCode,
                               .value = testbed::ResponseCode::kNotImplemented,
                               .skip = kUploadReads - 2});
                told = Upload();
                break;
            case Operation::UploadCancelled:
                told = Upload([&](int step) {
                    if (step == kCancelledAtStep)
                        cancel();
                });
                break;
            case Operation::Download:
                Start(&IDtmOnlineParameter::DownloadRequest);
                told = AwaitEnd(Notification::DownloadEnded);
                EXPECT_EQ(device.Get(kEdited), before) << "the positioner got what was not committed";
                break;
            case Operation::SetParameters:
                told = frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), L"//DtmDevice/@fdt:tag",
                                                                 L"FV-" + std::to_wstring(edit)))
                           ? L"1"
                           : L"0";
                break;
            case Operation::Save: frame.Save(); break;
            case Operation::Release: told = frame.Disconnect() && frame.Connect(channel) ? L"1" : L"0"; break;
            }
            Settle();
            EXPECT_EQ(told, row.told);

            const int read = row.operation == Operation::UploadsTaken ? inDevice + 1 : inDevice;
            const bool taken = row.operation == Operation::UploadTaken || row.operation == Operation::UploadsTaken;
            const std::wstring committed = std::to_wstring(taken ? read : before);
            EXPECT_EQ(Committed(), committed);
            if (frame.Count(EventKind::SaveRequest) > 0) {
                EXPECT_EQ(EditedValueIn(frame.Stored()), committed);
            }
            EXPECT_FALSE(frame.IsDirty());
            EXPECT_EQ(StorageState(frame), L"persistent");
            EXPECT_EQ(Shown(), std::to_wstring(edit)) << "the edit no longer waits";

            if (then == Then::Commit) {
                const RequestNumber commit = Ask(RequestType::CommitEditSession);
                EXPECT_TRUE(AwaitStored(std::to_wstring(edit))) << "the commit was not stored";
                Settle();
                EXPECT_THAT(Ends({commit}), ElementsAre(Told(Notification::RequestEnded, commit)));
            } else {
                const RequestNumber restart = Ask(RequestType::RestartEditSession);
                Settle();
                EXPECT_THAT(Ends({restart}), ElementsAre(Told(Notification::RequestEnded, restart)));
                EXPECT_EQ(Shown(), committed);
                EXPECT_EQ(Committed(), committed);
            }
            EXPECT_FALSE(frame.IsDirty());
        }
    }
}

// What the frame is told of the data set follows what is committed: a commit that it has not stored yet is dirty, an
// edit that waits is not.
TEST_F(AnEditThatWaits, IsNotDirtyButItsCommitIsUntilTheFrameStoresIt)
{
    frame.Save();
    frame.Script().refuseSave = true;
    Edit(130);
    EXPECT_FALSE(frame.IsDirty());
    const RequestNumber commit = Ask(RequestType::CommitEditSession);
    Settle();
    EXPECT_THAT(Ends({commit}), ElementsAre(Told(Notification::RequestEnded, commit)));
    EXPECT_TRUE(frame.IsDirty());
    EXPECT_EQ(StorageState(frame), L"transient");

    frame.Script().refuseSave = false;
    EXPECT_EQ(EditedValueIn(frame.Save()), L"130");
    EXPECT_FALSE(frame.IsDirty());
    EXPECT_EQ(StorageState(frame), L"persistent");
}

// The DTM's end asks the frame to store nothing for an edit that nobody committed.
TEST_F(AnEditThatWaits, IsNotStoredAtTheDtmsEnd)
{
    GoOnline();
    frame.Save();
    Edit(130);
    ClearRecords();
    ASSERT_TRUE(frame.Close());
    EXPECT_EQ(frame.Count(EventKind::SaveRequest), 0U);
}

namespace {

enum class UploadEnd { Failure, Cancel, FramesExit };

std::string NameOf(const testing::TestParamInfo<UploadEnd>& info)
{
    constexpr const char* kNames[] = {"Failure", "Cancel", "FramesExit"};
    return kNames[static_cast<int>(info.param)];
}

} // namespace

class ACommitAskedDuringAnUpload : public AnEditThatWaits, public testing::WithParamInterface<UploadEnd> {};

// The upload puts the values back that it found when it fails; an edit made and committed while it ran is the window's,
// and the window was told that its commit ended, so the data set keeps it.
TEST_P(ACommitAskedDuringAnUpload, IsStoredWhateverEndsTheUpload)
{
    constexpr int kEditedAtStep = 10;
    const UploadEnd end = GetParam();
    GoOnline();
    const std::wstring before = Committed();
    device.Set(kEdited, std::stoi(before) + 1);
    device.Inject({.kind = end == UploadEnd::FramesExit ? FaultKind::Silence : FaultKind::ResponseCode,
                   .value = testbed::ResponseCode::kNotImplemented,
                   .skip = kUploadReads - 2});

    std::optional<RequestNumber> commit;
    Start(&IDtmOnlineParameter::UploadRequest, [&](int step) {
        if (step != kEditedAtStep)
            return;
        Edit(130);
        commit = Ask(RequestType::CommitEditSession);
        if (end == UploadEnd::Cancel)
            cancel();
    });

    if (end == UploadEnd::FramesExit) {
        ASSERT_TRUE(testbed::PumpUntil(
            [&] { return !device.Exchanges().empty() && device.Exchanges().back().fault == FaultKind::Silence; }));
        ASSERT_TRUE(frame.Close());
        frame.Script().onEvent = {};
        ASSERT_TRUE(commit);
        EXPECT_TRUE(testbed::PumpUntil([&] { return !Ends({*commit}).empty(); }));
        EXPECT_THAT(Ends({*commit}), ElementsAre(Told(Notification::RequestEnded, *commit)));
        EXPECT_EQ(ui.Texts(Notification::UploadEnded), std::vector<std::wstring>{L"Error"});
        EXPECT_EQ(EditedValueIn(frame.Stored()), L"130");
        return;
    }
    EXPECT_EQ(AwaitEnd(Notification::UploadEnded), end == UploadEnd::Cancel ? L"Canceled" : L"Error");
    EXPECT_TRUE(AwaitStored(L"130")) << "the commit was not stored";
    Settle();
    ASSERT_TRUE(commit);
    EXPECT_THAT(Ends({*commit}), ElementsAre(Told(Notification::RequestEnded, *commit)));
    EXPECT_EQ(Shown(), L"130");
    EXPECT_FALSE(frame.IsDirty());
}

INSTANTIATE_TEST_SUITE_P(Ends, ACommitAskedDuringAnUpload,
                         testing::Values(UploadEnd::Failure, UploadEnd::Cancel, UploadEnd::FramesExit), NameOf);

namespace {

struct TypedBack {
    ParameterId id;
    const char* kind;
    /// The value committed first, then the one typed before it is typed back.
    const wchar_t* committed;
    const wchar_t* typed;
};

constexpr TypedBack kSetterKinds[] = {
    {kEdited, "a byte", L"11", L"17"},
    {Param::VALVE_Body_Mat, "a choice", L"2", L"3"},
    {Param::Valve_Inlet_Press, "a float", L"12.5", L"40"},
    {Param::tag, "the tag", L"FV-101", L"FV-202"},
    {Param::descriptor, "the descriptor", L"FEED PUMP", L"DRAIN PUMP"},
    {Param::message, "the message", L"CHECKED", L"NOT CHECKED"},
    {Param::VALVE_Sn, "the valve serial, a text", L"SN-H4", L"SN-H44"},
};

} // namespace

// A value is modified while it differs from the committed one: typed back to it, whatever was typed between, it waits
// for nothing, and a commit has nothing to store.
TEST_F(AnEditThatWaits, EndsWhenTheValueIsTypedBackToTheCommittedOne)
{
    for (const TypedBack& row : kSetterKinds) {
        SCOPED_TRACE(row.kind);
        Edit(row.id, row.committed);
        ASSERT_TRUE(Commit());
        const std::wstring committed = DescribedIn(frame, row.id);
        ASSERT_TRUE(AwaitStored(committed, row.id));
        Settle();
        ASSERT_FALSE(frame.IsDirty());
        ClearRecords();

        Edit(row.id, row.typed);
        EXPECT_EQ(DescribedIn(frame, row.id, L"modified"), L"1");
        Edit(row.id, committed);
        EXPECT_EQ(DescribedIn(frame, row.id), committed);
        EXPECT_EQ(DescribedIn(frame, row.id, L"modified"), L"0") << "a value typed back is still an edit";

        EXPECT_TRUE(Commit());
        EXPECT_EQ(frame.Count(EventKind::SaveRequest), 0U) << "the frame was asked to store what had not changed";
        EXPECT_FALSE(frame.IsDirty());
    }
}

// An edit typed back before an upload waits for nothing: the upload's value is shown, and a later commit of another
// value stores what the positioner holds.
TEST_F(AnEditThatWaits, TypedBackBeforeAnUploadLeavesTheUploadsValue)
{
    constexpr int kCommitted = 11;
    constexpr int kInDevice = 15;
    Edit(kCommitted);
    ASSERT_TRUE(Commit());
    device.Set(kEdited, kInDevice);
    Edit(17);
    Edit(kCommitted);

    ASSERT_EQ(Upload(), L"Success");
    Settle();
    EXPECT_EQ(Shown(), std::to_wstring(kInDevice));
    EXPECT_EQ(DescribedIn(frame, kEdited, L"modified"), L"0");
    EXPECT_EQ(Committed(), std::to_wstring(kInDevice));

    Edit(Param::VALVE_Body_Mat, L"2");
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Shown(), std::to_wstring(kInDevice));
    EXPECT_EQ(DescribedIn(frame, kEdited, L"modified"), L"0");
    EXPECT_EQ(Committed(), std::to_wstring(kInDevice)) << "the data set and the positioner disagree";
    EXPECT_EQ(device.Get(kEdited), kInDevice);
}

// The frame's polling address is committed as whatever works on the whole data set is: an edit of it waits still.
TEST_F(AnEditThatWaits, OfThePollingAddressOutlivesTheFramesParameters)
{
    constexpr wchar_t kAddress[] = L"//SlaveAddress/@slaveAddress";
    struct Row {
        const char* name;
        const wchar_t* attribute;
        const wchar_t* value;
        /// The address that the data set then holds: the frame's.
        const wchar_t* committed;
    };
    const Row rows[] = {
        {"the frame changes only the tag", L"//DtmDevice/@fdt:tag", L"FV-77", L"0"},
        {"the frame changes the address", kAddress, L"7", L"7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), kAddress, L"0")));
        Edit(Param::polling_address, L"5");
        ASSERT_TRUE(frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), row.attribute, row.value)));

        EXPECT_EQ(DescribedIn(frame, Param::polling_address), L"5") << "the edit no longer waits";
        EXPECT_EQ(DescribedIn(frame, Param::polling_address, L"modified"), L"1");
        EXPECT_EQ(ValueIn(frame.Save(false), Param::polling_address), row.committed);

        const RequestNumber restart = Ask(RequestType::RestartEditSession);
        Settle();
        EXPECT_THAT(Ends({restart}), ElementsAre(Told(Notification::RequestEnded, restart)));
        EXPECT_EQ(DescribedIn(frame, Param::polling_address), row.committed);
    }
}

// What an upload under way has read is not committed until it ends: a value typed equal to it is an edit, which waits
// over the values that a failed upload puts back.
TEST_F(AnEditThatWaits, TypedDuringAnUploadAsItsReadIsKeptWhenTheUploadFails)
{
    const std::wstring before = Committed();
    const int inDevice = std::stoi(before) + 1;
    device.Set(kEdited, inDevice);
    device.Inject(
        {.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kNotImplemented, .skip = kUploadReads - 2});
    bool typed = false;
    EXPECT_EQ(Upload([&](int) {
                  if (!typed && Shown() == std::to_wstring(inDevice)) {
                      Edit(inDevice);
                      typed = true;
                  }
              }),
              L"Error");
    Settle();
    ASSERT_TRUE(typed) << "the upload failed before it read the value";
    EXPECT_EQ(Committed(), before);
    EXPECT_EQ(Shown(), std::to_wstring(inDevice)) << "what was typed is lost";
    EXPECT_EQ(DescribedIn(frame, kEdited, L"modified"), L"1");
    ClearRecords();
    EXPECT_TRUE(Commit());
    EXPECT_TRUE(AwaitStored(std::to_wstring(inDevice)));
}
