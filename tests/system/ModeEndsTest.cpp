// A caller that ends a mode with a write of its own, and tells the DTM that the mode is over while that write waits or
// is on its way, has ended it only once the positioner has taken that very write. Refused, failed on the line, dropped
// by the frame, flushed or met by silence as the frame takes the channel back, it leaves the mode on: the release puts
// the positioner back, once, and the next connection and its release have nothing left to write. What the user's write
// has given the positioner since the mode's end was asked is the user's: the release leaves it as it is.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "testbed/positioner/Exchange.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>

using testbed::EventKind;
using testbed::FaultKind;
using ::testing::TestParamInfo;
using ::testing::WithParamInterface;

namespace {

using namespace ItemName;

constexpr unsigned kWriteList = 201;

/// A parameter that a mode takes out of normal service.
struct Setting {
    ParameterId parameter;
    const wchar_t* normal; ///< what the positioner holds in normal service
    double inMode;         ///< what it holds while the mode is on
    /// What a user writes of it by hand while the mode is on: puts it back, keeps the trend frozen, drives the valve to
    /// a command of their own; nothing for a setting that the user leaves alone.
    const wchar_t* users = nullptr;
};

struct Mode {
    const char* name;
    const wchar_t* startKey;
    const wchar_t* start;
    const wchar_t* endKey;
    const wchar_t* end;
    std::span<const Setting> settings;
};

constexpr Setting kCalibrationState[] = {{Param::CalibrationState, L"0", 1, L"0"}};
constexpr Setting kCommandConfig[] = {{Param::CmdConfig, L"0", 1, L"0"}};
constexpr Setting kSignatureConfig[] = {{Param::SignatureConfig, L"34", 1, L"34"}};
constexpr Setting kTrendConfig[] = {{Param::TrendConfig, L"0", 1, L"1"}};
constexpr Setting kCard[] = {{Param::MfcOOS1, L"0", 1, L"0"}};
constexpr Setting kSecondCard[] = {{Param::MfcOOS2, L"0", 1, L"0"}};
/// A run leaves the valve on a digital command; its start records the analog source and the command from before.
constexpr wchar_t kOriginalCommand[] = L"37.5";
constexpr Setting kHdrlOriginals[] = {{Param::ControlEnable, L"0", 1},
                                      {Param::PARAMETER_CmdPctDigital, kOriginalCommand, 80, L"55"}};

// Trending is the normal service; a page freezes it.
constexpr Mode kStrokeCalibration{"StrokeCalibration", kSetCalibration, kOn, kSetCalibration, kOff, kCalibrationState};
constexpr Mode kCommandInput{"CommandInput", kSetCmdCalibration, kOn, kSetCmdCalibration, kOff, kCommandConfig};
constexpr Mode kSignature{"Signature", kSetSignature, kOn, kSetSignature, kOff, kSignatureConfig};
constexpr Mode kTrending{"Trending", kSetTrending, kOff, kSetTrending, kOn, kTrendConfig};
constexpr Mode kOutputCard{"OutputCard", kSetOutputCardOutOfService, kOn, kSetOutputCardOutOfService, kOff, kCard};
constexpr Mode kSecondOutputCard{
    "SecondOutputCard", kSetOutputCard2OutOfService, kOn, kSetOutputCard2OutOfService, kOff, kSecondCard};
constexpr Mode kHdrlRun{"HdrlRun", kSetHdrlOn, L"0", kSetHdrlOff, L"", kHdrlOriginals};

/// What becomes of the write that ends the mode.
enum class End {
    Taken,               ///< it waited, and the positioner took it
    TakenOnItsWay,       ///< it was on its way as the end was told, and the positioner took it
    Refused,             ///< it waited, and the positioner answered busy
    RefusedOnItsWay,     ///< it was on its way as the end was told, and the positioner answered busy
    FailedOnTheLine,     ///< it waited, and the channel answered with an error
    DroppedByTheFrame,   ///< a single write that waited, and that the frame dropped
    FlushedAtTheRelease, ///< it waited as the frame took the channel back
    SilentAtTheRelease,  ///< it went, and no answer came before the frame took the channel back
};
constexpr const char* kEndNames[] = {"Taken",
                                     "TakenOnItsWay",
                                     "Refused",
                                     "RefusedOnItsWay",
                                     "FailedOnTheLine",
                                     "DroppedByTheFrame",
                                     "FlushedAtTheRelease",
                                     "SilentAtTheRelease"};

struct Case {
    Mode mode;
    End end;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.mode.name << " " << kEndNames[static_cast<int>(row.end)];
}

/// A mode of the table, from its start on the positioner and in the DTM.
template <class Row>
class AModeOn : public ConnectedDtm, public WithParamInterface<Row> {
protected:
    const Mode& TheMode() const { return this->GetParam().mode; }
    const Setting& First() const { return TheMode().settings.front(); }

    void StartTheMode()
    {
        for (const Setting& setting : TheMode().settings)
            device.Set(setting.parameter, setting.inMode);
        if (TheMode().startKey == std::wstring_view(kSetHdrlOn)) {
            ASSERT_TRUE(frame.SetItem(kSetOriginalCommand, kOriginalCommand));
        }
        ASSERT_TRUE(frame.SetItem(TheMode().startKey, TheMode().start));
    }

    /// The positioner meets the first list that writes the mode's parameters with this fault.
    void Spoil(FaultKind kind, std::uint8_t value = 0)
    {
        device.Inject({.kind = kind, .value = value, .command = kWriteList, .variable = First().parameter});
    }

    void RequestTheEndingWrite()
    {
        Values values;
        for (const Setting& setting : TheMode().settings)
            values.emplace_back(setting.parameter, setting.normal);
        ASSERT_TRUE(RequestWrite(values));
    }
    void TellTheEnd() { ASSERT_TRUE(frame.SetItem(TheMode().endKey, TheMode().end)); }

    /// What the positioner took of the mode's parameters, in order.
    std::vector<testbed::VariableWrite> WritesOfTheMode() const
    {
        std::vector<testbed::VariableWrite> writes;
        std::ranges::copy_if(device.Writes(), std::back_inserter(writes), [&](const testbed::VariableWrite& write) {
            return std::ranges::count(TheMode().settings, write.id, &Setting::parameter) > 0;
        });
        return writes;
    }
    std::vector<testbed::VariableWrite> NormalService() const
    {
        std::vector<testbed::VariableWrite> writes;
        for (const Setting& setting : TheMode().settings)
            writes.push_back({setting.parameter, std::stod(setting.normal)});
        return writes;
    }
};

class AModesEnd : public AModeOn<Case> {
protected:
    bool IsTaken() const { return GetParam().end == End::Taken || GetParam().end == End::TakenOnItsWay; }

    /// The ending write meets its end; the frame takes the channel back.
    void EndTheWriteAndRelease()
    {
        switch (GetParam().end) {
        case End::Taken:
        case End::Refused:
        case End::FailedOnTheLine:
            HoldWorker();
            if (GetParam().end == End::Refused)
                Spoil(FaultKind::ResponseCode, testbed::ResponseCode::kBusy);
            else if (GetParam().end == End::FailedOnTheLine)
                Spoil(FaultKind::CommunicationError);
            RequestTheEndingWrite();
            TellTheEnd();
            ReleaseWorker();
            Settle();
            break;
        case End::TakenOnItsWay:
        case End::RefusedOnItsWay:
            if (GetParam().end == End::RefusedOnItsWay)
                Spoil(FaultKind::ResponseCode, testbed::ResponseCode::kBusy);
            channel->HoldAnswers(true);
            RequestTheEndingWrite();
            ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
            TellTheEnd();
            ReleaseWorker();
            Settle();
            break;
        case End::DroppedByTheFrame: {
            HoldWorker();
            ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis,
                                    static_cast<long>(First().parameter), First().normal),
                      L"");
            ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(First().parameter)));
            TellTheEnd();
            ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
            ReleaseWorker();
            Settle();
            break;
        }
        case End::FlushedAtTheRelease:
            HoldWorker();
            RequestTheEndingWrite();
            TellTheEnd();
            ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
            ReleaseWorker();
            ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
            ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
            return;
        case End::SilentAtTheRelease:
            Spoil(FaultKind::Silence);
            RequestTheEndingWrite();
            TellTheEnd();
            ASSERT_TRUE(testbed::PumpUntil([&] {
                return std::ranges::any_of(device.Exchanges(), [&](const testbed::Exchange& exchange) {
                    return std::ranges::count(device.Listed(exchange), First().parameter) > 0;
                });
            }));
            device.ClearRecords();
            break;
        }
        if (!IsTaken()) {
            EXPECT_EQ(device.Get(First().parameter), First().inMode) << "the ending write reached the positioner";
        }
        device.ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
    }
};

TEST_P(AModesEnd, IsOverOnlyOnceThePositionerHasTakenWhatEndsIt)
{
    GoOnline();
    StartTheMode();

    EndTheWriteAndRelease();

    // The release puts back what the positioner did not take, and nothing that it did.
    if (IsTaken())
        EXPECT_THAT(WritesOfTheMode(), ::testing::IsEmpty());
    else
        EXPECT_EQ(WritesOfTheMode(), NormalService());
    for (const testbed::VariableWrite& normal : NormalService())
        EXPECT_EQ(device.Get(normal.id), normal.value) << normal.id;

    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    GoOnline();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_THAT(WritesOfTheMode(), ::testing::IsEmpty()) << "each end goes once";
}

// Every way a write can end, for the stroke calibration; every other mode that the DTM keeps with one of them.
INSTANTIATE_TEST_SUITE_P(
    Modes, AModesEnd,
    ::testing::Values(Case{kStrokeCalibration, End::Taken}, Case{kStrokeCalibration, End::TakenOnItsWay},
                      Case{kStrokeCalibration, End::Refused}, Case{kStrokeCalibration, End::RefusedOnItsWay},
                      Case{kStrokeCalibration, End::FailedOnTheLine}, Case{kStrokeCalibration, End::DroppedByTheFrame},
                      Case{kStrokeCalibration, End::FlushedAtTheRelease},
                      Case{kStrokeCalibration, End::SilentAtTheRelease}, Case{kCommandInput, End::Refused},
                      Case{kSignature, End::FailedOnTheLine}, Case{kTrending, End::DroppedByTheFrame},
                      Case{kOutputCard, End::RefusedOnItsWay}, Case{kSecondOutputCard, End::FailedOnTheLine},
                      Case{kHdrlRun, End::Refused}, Case{kHdrlRun, End::Taken}),
    [](const TestParamInfo<Case>& info) {
        return std::string(info.param.mode.name) + kEndNames[static_cast<int>(info.param.end)];
    });

/// How the user writes a setting of the mode by hand.
enum class UsersWrite {
    Single,   ///< put, then a single write of it
    List,     ///< a list that names the value
    KeptList, ///< the same, kept by a release of the channel
};
constexpr const char* kUsersWriteNames[] = {"Single", "List", "KeptList"};

/// What becomes of the user's write.
enum class UsersEnd {
    Taken,
    Refused,         ///< the positioner answers busy
    FailedOnTheLine, ///< the channel answers with an error
    Dropped,         ///< a single write that the window drops, or a list that the release flushes
};
constexpr const char* kUsersEndNames[] = {"Taken", "Refused", "FailedOnTheLine", "Dropped"};

struct UsersCase {
    Mode mode;
    UsersWrite write;
    UsersEnd end;
    /// The user's write comes before the mode's end is asked, as a run's own steps do.
    bool beforeTheEnd = false;
};

void PrintTo(const UsersCase& row, std::ostream* out)
{
    *out << row.mode.name << " " << kUsersWriteNames[static_cast<int>(row.write)] << " "
         << kUsersEndNames[static_cast<int>(row.end)] << (row.beforeTheEnd ? " before the end" : "");
}

class AUsersWriteSinceAModesEnd : public AModeOn<UsersCase> {
protected:
    bool LeavesTheUsers() const { return GetParam().end == UsersEnd::Taken && !GetParam().beforeTheEnd; }

    /// The end is asked, and the positioner refuses its write: the mode is on again.
    void RefuseTheEnd()
    {
        HoldWorker();
        Spoil(FaultKind::ResponseCode, testbed::ResponseCode::kBusy);
        RequestTheEndingWrite();
        TellTheEnd();
        ReleaseWorker();
        Settle();
        ASSERT_EQ(device.Get(First().parameter), First().inMode);
    }

    bool RequestTheUsersWrite()
    {
        CParameterListBuilder list;
        for (const Setting& setting : TheMode().settings) {
            if (!setting.users)
                continue;
            if (GetParam().write != UsersWrite::Single) {
                list.AddParameter(setting.parameter, setting.users);
                continue;
            }
            EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis,
                                    static_cast<long>(setting.parameter), setting.users),
                      L"");
            if (!Request(RequestType::WriteParameter, std::to_wstring(setting.parameter)))
                return false;
        }
        return GetParam().write == UsersWrite::Single ||
               Request(GetParam().write == UsersWrite::List ? RequestType::WriteList : RequestType::KeptWriteList,
                       list.GetXml());
    }

    /// The user's write meets its end; the frame takes the channel back.
    void WriteAsTheUserAndRelease()
    {
        switch (GetParam().end) {
        case UsersEnd::Taken: ASSERT_TRUE(RequestTheUsersWrite()); break;
        case UsersEnd::Refused:
        case UsersEnd::FailedOnTheLine:
            device.Inject(
                {.kind = GetParam().end == UsersEnd::Refused ? FaultKind::ResponseCode : FaultKind::CommunicationError,
                 .value = testbed::ResponseCode::kBusy});
            ASSERT_TRUE(RequestTheUsersWrite());
            break;
        case UsersEnd::Dropped:
            HoldWorker();
            ASSERT_TRUE(RequestTheUsersWrite());
            if (GetParam().write == UsersWrite::Single) {
                ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
                break;
            }
            ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
            ReleaseWorker();
            ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
            ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
            return;
        }
        ReleaseWorker();
        Settle();
        device.ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
    }
};

TEST_P(AUsersWriteSinceAModesEnd, IsLeftAsItIsByWhatTheReleasePutsBack)
{
    GoOnline();
    StartTheMode();
    if (GetParam().beforeTheEnd) {
        ASSERT_TRUE(RequestTheUsersWrite());
        Settle();
    }
    RefuseTheEnd();
    if (!GetParam().beforeTheEnd) {
        WriteAsTheUserAndRelease();
    } else {
        device.ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
    }

    if (!LeavesTheUsers()) {
        EXPECT_EQ(WritesOfTheMode(), NormalService());
        for (const testbed::VariableWrite& normal : NormalService())
            EXPECT_EQ(device.Get(normal.id), normal.value) << normal.id;
        return;
    }
    EXPECT_THAT(WritesOfTheMode(), ::testing::IsEmpty());
    for (const Setting& setting : TheMode().settings) {
        if (setting.users) {
            EXPECT_EQ(device.Get(setting.parameter), std::stod(setting.users)) << setting.parameter;
        }
    }
    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    GoOnline();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_THAT(WritesOfTheMode(), ::testing::IsEmpty()) << "nothing of the mode is owed";
}

// Every mode with a write of the user's that the positioner takes; every end of it, for the stroke calibration and the
// HDRL run, whose digital command no command of its own writes, so that a list carries it.
INSTANTIATE_TEST_SUITE_P(
    Modes, AUsersWriteSinceAModesEnd,
    ::testing::Values(UsersCase{kStrokeCalibration, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kCommandInput, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kSignature, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kTrending, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kOutputCard, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kSecondOutputCard, UsersWrite::Single, UsersEnd::Taken},
                      UsersCase{kHdrlRun, UsersWrite::List, UsersEnd::Taken},
                      UsersCase{kStrokeCalibration, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kCommandInput, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kSignature, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kTrending, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kOutputCard, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kSecondOutputCard, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kHdrlRun, UsersWrite::KeptList, UsersEnd::Taken},
                      UsersCase{kStrokeCalibration, UsersWrite::Single, UsersEnd::Refused},
                      UsersCase{kStrokeCalibration, UsersWrite::Single, UsersEnd::FailedOnTheLine},
                      UsersCase{kStrokeCalibration, UsersWrite::Single, UsersEnd::Dropped},
                      UsersCase{kStrokeCalibration, UsersWrite::KeptList, UsersEnd::Refused},
                      UsersCase{kStrokeCalibration, UsersWrite::KeptList, UsersEnd::FailedOnTheLine},
                      UsersCase{kHdrlRun, UsersWrite::List, UsersEnd::Refused},
                      UsersCase{kHdrlRun, UsersWrite::List, UsersEnd::Dropped},
                      UsersCase{kHdrlRun, UsersWrite::KeptList, UsersEnd::FailedOnTheLine},
                      UsersCase{kHdrlRun, UsersWrite::List, UsersEnd::Taken, true}),
    [](const TestParamInfo<UsersCase>& info) {
        return std::string(info.param.mode.name) + kUsersWriteNames[static_cast<int>(info.param.write)] +
               kUsersEndNames[static_cast<int>(info.param.end)] + (info.param.beforeTheEnd ? "BeforeTheEnd" : "");
    });

// A device that answers its identity check busy at every try: the mode's end fails unsent, and so the mode is on again,
// and the user's kept write, asked since, waits for the device to tell who it is. The release's put-back waits for the
// user's write, which goes first on the next connection: nothing of the put-back goes over it, and when the positioner
// refuses the user's write the put-back goes, for every mode alike.
class AUsersKeptWriteForADeviceNotYetKnown : public AUsersWriteSinceAModesEnd {
protected:
    /// Up to the next connection, on which the device answers and the positioner meets `fault`, if any.
    void WriteAsTheUserAndConnectAgain(std::optional<testbed::Fault> fault = std::nullopt)
    {
        device.Inject({.kind = FaultKind::ResponseCode,
                       .value = testbed::ResponseCode::kBusy,
                       .command = 0,
                       .count = testbed::Fault::kAlways});
        StartTheMode();
        HoldWorker();
        RequestTheEndingWrite();
        TellTheEnd();
        ASSERT_TRUE(RequestTheUsersWrite());
        ReleaseWorker();
        Settle();
        ASSERT_TRUE(frame.Disconnect());
        EXPECT_THAT(WritesOfTheMode(), ::testing::IsEmpty());

        device.ClearFaults();
        device.ClearRecords();
        if (fault)
            device.Inject(*fault);
        ASSERT_TRUE(frame.Connect(channel));
        ASSERT_TRUE(RequestRead({Param::CmdAdc12CntRange}));
        Settle();
        ASSERT_TRUE(frame.Disconnect());
    }

    /// The user's write names only the settings that the user sets.
    const Setting& UsersSetting() const
    {
        return *std::ranges::find_if(TheMode().settings, [](const Setting& setting) { return setting.users; });
    }
};

TEST_P(AUsersKeptWriteForADeviceNotYetKnown, GoesBeforeWhatTheReleasePutsBackAndLeavesNothingOwed)
{
    WriteAsTheUserAndConnectAgain();
    std::vector<testbed::VariableWrite> users;
    for (const Setting& setting : TheMode().settings) {
        if (setting.users)
            users.push_back({setting.parameter, std::stod(setting.users)});
    }
    EXPECT_EQ(WritesOfTheMode(), users);
}

TEST_P(AUsersKeptWriteForADeviceNotYetKnown, RefusedOnTheNextConnectionLeavesThePutBackToGo)
{
    WriteAsTheUserAndConnectAgain(testbed::Fault{.kind = FaultKind::ResponseCode,
                                                 .value = testbed::ResponseCode::kBusy,
                                                 .command = kWriteList,
                                                 .variable = UsersSetting().parameter});
    EXPECT_EQ(WritesOfTheMode(), NormalService());
    for (const testbed::VariableWrite& normal : NormalService())
        EXPECT_EQ(device.Get(normal.id), normal.value) << normal.id;
}

// The trending, which the release puts back by its own command once nothing of the user's is on its way.
INSTANTIATE_TEST_SUITE_P(Modes, AUsersKeptWriteForADeviceNotYetKnown,
                         ::testing::Values(UsersCase{kStrokeCalibration, UsersWrite::KeptList, UsersEnd::Taken},
                                           UsersCase{kHdrlRun, UsersWrite::KeptList, UsersEnd::Taken},
                                           UsersCase{kTrending, UsersWrite::KeptList, UsersEnd::Taken}),
                         [](const TestParamInfo<UsersCase>& info) { return std::string(info.param.mode.name); });

} // namespace
