// Once the frame has taken the channel back, the data set is still the technician's to work on, and nothing more is
// meant for the positioner until the frame hands the DTM a channel again.
#include "common/ItemName.h"
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using testbed::VariableWrite;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr wchar_t kTag[] = L"//DtmDevice/@fdt:tag";

class AfterTheRelease : public ConnectedDtm {
protected:
    /// The value goes into the data set's edits, and the window that made them commits them.
    void EditTheDataSet(const std::wstring& value)
    {
        ASSERT_EQ(
            frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn, value),
            L"");
        ASSERT_TRUE(Request(RequestType::CommitEditSession, {}, Memory::Configuration));
        ASSERT_TRUE(frame.WaitFor(EventKind::SaveRequest));
        Settle();
    }

    /// What the data set holds once the edits that are not committed have been thrown away.
    double CommittedGain()
    {
        EXPECT_TRUE(Request(RequestType::RestartEditSession, {}, Memory::Configuration));
        Settle();
        return ModelNumber(Param::PGainMaxOpn, Memory::Configuration);
    }

    /// Each is refused as a full queue refuses it, and goes nowhere.
    void ExpectThePositionerAskedNothing()
    {
        EXPECT_FALSE(RequestRead({Param::PGainMaxOpn}));
        EXPECT_FALSE(RequestWrite({{Param::PGainMaxOpn, L"5"}}));
        EXPECT_FALSE(Request(RequestType::WriteParameter, std::to_wstring(Param::PGainMaxOpn)));
        EXPECT_FALSE(Request(RequestType::ReadParameter, std::to_wstring(Param::PGainMaxOpn), Memory::Current));
        Settle();
        EXPECT_THAT(device.Exchanges(), IsEmpty());
    }
};

// The release has ended once the frame has heard so, whether or not it has taken the channel away yet.
TEST_F(AfterTheRelease, TheDataSetTakesEditsAndTheFramesDocumentWhileThePositionerIsAskedNothing)
{
    const struct {
        const char* name;
        std::function<bool()> release;
    } cases[] = {
        {"once the frame has taken the channel", [&] { return frame.Disconnect(); }},
        {"before the frame takes the channel",
         [&] {
             return frame.Ask(&IDtm::PrepareToReleaseCommunication) &&
                    frame.WaitFor(EventKind::PreparedToReleaseCommunication).has_value();
         }},
    };
    int gain = 1200;
    for (const auto& [name, release] : cases) {
        SCOPED_TRACE(name);
        if (!frame.IsConnected()) {
            ASSERT_TRUE(frame.Connect(channel));
        }
        GoOnline();
        ASSERT_TRUE(release());
        ClearRecords();

        gain += 1;
        EditTheDataSet(std::to_wstring(gain));
        EXPECT_EQ(frame.Status(L"dataSetState"), L"validModified");
        EXPECT_EQ(CommittedGain(), gain);

        const std::wstring tag = L"FV-" + std::to_wstring(gain);
        ASSERT_TRUE(frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), kTag, tag)));
        EXPECT_EQ(testbed::XmlValue(frame.Parameters(), kTag), tag);

        ExpectThePositionerAskedNothing();
    }
    ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
}

// A window names its requests and hears of their ends, also one that opens after the channel has gone.
TEST_F(AfterTheRelease, AWindowOpenedAfterItHearsOfTheEndOfItsCommit)
{
    GoOnline();
    ASSERT_TRUE(frame.Disconnect());
    testbed::CNotificationRecorder window(frame, false);
    const auto services = frame.As<IDTMBaseServices>();

    const RequestNumber commit = NewNumber(*services, window.InvokeId());
    ASSERT_NE(commit, 0U);
    ASSERT_EQ(
        frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxOpn, L"1300"),
        L"");
    ASSERT_TRUE(Request(RequestType::CommitEditSession, NumberedArgument(commit, L""), Memory::Configuration));
    const RequestNumber read = NewNumber(*services, window.InvokeId());
    EXPECT_FALSE(RequestRead({Param::PGainMaxOpn}));
    EXPECT_FALSE(Request(RequestType::ReadParameter, NumberedArgument(read, std::to_wstring(Param::PGainMaxOpn))));
    Settle();

    EXPECT_THAT(EndsIn(window.All(), {commit, read}), ElementsAre(Told(Notification::RequestEnded, commit)));
    EXPECT_EQ(CommittedGain(), 1300);
    EXPECT_THAT(device.Exchanges(), IsEmpty());
}

// The worker that the data set's work started again after the release serves the next connection, and its release.
TEST_F(AfterTheRelease, ANewChannelReachesThePositionerAgainAndIsGivenBackAsTheFirst)
{
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 1) {
            ASSERT_TRUE(frame.Connect(channel));
        }
        GoOnline();
        const double gain = device.Get(Param::PGainMaxOpn) + round;
        device.Set(Param::PGainMaxOpn, gain);
        ASSERT_TRUE(RequestRead({Param::PGainMaxOpn}));
        Settle();
        EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), gain);

        frame.SetItem(ItemName::kSetCalibration, ItemName::kOn);
        ClearRecords();
        ASSERT_TRUE(frame.Disconnect());
        EXPECT_THAT(device.Writes(), ElementsAre(VariableWrite{Param::CalibrationState, 0}));
        EditTheDataSet(std::to_wstring(1400 + round));
        EXPECT_EQ(CommittedGain(), 1400 + round);
    }
}

} // namespace
