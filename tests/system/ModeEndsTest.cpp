// A caller that ends a mode with a write of its own, and tells the DTM that the mode is over while that write waits or
// is on its way, has ended it only once the positioner has taken that very write. Refused, failed on the line, dropped
// by the frame, flushed or met by silence as the frame takes the channel back, it leaves the mode on: the release puts
// the positioner back, once, and the next connection and its release have nothing left to write.
#include "common/ItemName.h"
#include "testbed/positioner/Exchange.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <ostream>

using testbed::EventKind;
using testbed::FaultKind;
using ::testing::TestParamInfo;
using ::testing::WithParamInterface;

namespace {

using namespace ItemName;

constexpr unsigned kWriteList = 201;

struct Mode {
    const char* name;
    const wchar_t* key;
    const wchar_t* start;
    const wchar_t* end;
    ParameterId parameter;
    double normal; ///< what the positioner holds in normal service
    double inMode; ///< what it holds while the mode is on
};

// Trending is the normal service; a page freezes it.
constexpr Mode kStrokeCalibration{"StrokeCalibration", kSetCalibration, kOn, kOff, Param::CalibrationState, 0, 1};
constexpr Mode kCommandInput{"CommandInput", kSetCmdCalibration, kOn, kOff, Param::CmdConfig, 0, 1};
constexpr Mode kSignature{"Signature", kSetSignature, kOn, kOff, Param::SignatureConfig, 34, 1};
constexpr Mode kTrending{"Trending", kSetTrending, kOff, kOn, Param::TrendConfig, 0, 1};
constexpr Mode kOutputCard{"OutputCard", kSetOutputCardOutOfService, kOn, kOff, Param::MfcOOS1, 0, 1};
constexpr Mode kSecondOutputCard{"SecondOutputCard", kSetOutputCard2OutOfService, kOn, kOff, Param::MfcOOS2, 0, 1};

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

class AModesEnd : public ConnectedDtm, public WithParamInterface<Case> {
protected:
    const Mode& TheMode() const { return GetParam().mode; }
    std::wstring Normal() const { return std::to_wstring(static_cast<int>(TheMode().normal)); }
    bool IsTaken() const { return GetParam().end == End::Taken || GetParam().end == End::TakenOnItsWay; }

    /// The positioner meets the first list that writes the mode's parameter with this fault.
    void Spoil(FaultKind kind, std::uint8_t value = 0)
    {
        device.Inject({.kind = kind, .value = value, .command = kWriteList, .variable = TheMode().parameter});
    }

    void RequestTheEndingWrite() { ASSERT_TRUE(RequestWrite({{TheMode().parameter, Normal()}})); }
    void TellTheEnd() { ASSERT_TRUE(frame.SetItem(TheMode().key, TheMode().end)); }

    /// Which values of the mode's parameter the positioner took, in order.
    std::vector<double> WritesOfTheParameter() const
    {
        std::vector<double> values;
        for (const testbed::VariableWrite& write : device.Writes()) {
            if (write.id == TheMode().parameter)
                values.push_back(write.value);
        }
        return values;
    }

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
                                    static_cast<long>(TheMode().parameter), Normal()),
                      L"");
            ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(TheMode().parameter)));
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
                    return std::ranges::count(device.Listed(exchange), TheMode().parameter) > 0;
                });
            }));
            device.ClearRecords();
            break;
        }
        if (!IsTaken()) {
            EXPECT_EQ(device.Get(TheMode().parameter), TheMode().inMode) << "the ending write reached the positioner";
        }
        device.ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
    }
};

TEST_P(AModesEnd, IsOverOnlyOnceThePositionerHasTakenWhatEndsIt)
{
    GoOnline();
    device.Set(TheMode().parameter, TheMode().inMode);
    ASSERT_TRUE(frame.SetItem(TheMode().key, TheMode().start));

    EndTheWriteAndRelease();

    // The release puts back what the positioner did not take, and nothing that it did.
    if (IsTaken())
        EXPECT_THAT(WritesOfTheParameter(), ::testing::IsEmpty());
    else
        EXPECT_THAT(WritesOfTheParameter(), ::testing::ElementsAre(TheMode().normal));
    EXPECT_EQ(device.Get(TheMode().parameter), TheMode().normal);

    device.ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    GoOnline();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_THAT(WritesOfTheParameter(), ::testing::IsEmpty()) << "each end goes once";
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
                      Case{kOutputCard, End::RefusedOnItsWay}, Case{kSecondOutputCard, End::FailedOnTheLine}),
    [](const TestParamInfo<Case>& info) {
        return std::string(info.param.mode.name) + kEndNames[static_cast<int>(info.param.end)];
    });

} // namespace
