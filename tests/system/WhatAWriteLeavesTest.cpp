// Whichever way a write ends, what it did not give the positioner is out of the model: a write dropped from the queue
// by the frame or flushed at a release never went, one refused because the device is not ours or because the DTM has
// no channel fails, and one that fails has put back its values before the frame or a window hears of the failure. What
// the DTM counts a write as giving is what it writes.
#include "common/CParameterListBuilder.h"
#include "common/DeviceIdentity.h"
#include "common/ItemName.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::EventKind;
using testbed::FaultKind;

constexpr unsigned kTagCommand = 18;

class WhatAWriteLeaves : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.SetText(Param::tag, L"POSITION");
        GoOnline();
    }

    bool WriteOf(ParameterId id) { return Request(RequestType::WriteParameter, std::to_wstring(id)); }

    bool SentTagCommand() const { return std::ranges::count(Commands(), kTagCommand) != 0; }
};

/// How a write that waits in the queue is taken out of it before it goes.
enum class Drop { ByTheFrame, AtTheRelease };

class AWriteThatNeverGoes : public WhatAWriteLeaves, public WithParamInterface<Drop> {};

TEST_P(AWriteThatNeverGoes, LeavesThePositionersValueInTheModel)
{
    HoldWorker();
    Put(Param::tag, L"NOTSENT");
    ASSERT_TRUE(WriteOf(Param::tag));
    if (GetParam() == Drop::ByTheFrame) {
        ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
        ReleaseWorker();
        Settle();
    } else {
        ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
        ReleaseWorker();
        ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
    }

    EXPECT_FALSE(SentTagCommand());
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"POSITION"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"POSITION"));
}

INSTANTIATE_TEST_SUITE_P(Writes, AWriteThatNeverGoes, Values(Drop::ByTheFrame, Drop::AtTheRelease),
                         [](const TestParamInfo<Drop>& info) {
                             return std::string(info.param == Drop::ByTheFrame ? "DroppedByTheFrame"
                                                                               : "FlushedAtTheRelease");
                         });

// The frame puts the custom characterization into the selection and asks for a list that names the selection with that
// value. From its ask the list owns the put, which every end of it that the positioner did not take puts back.
class ANamedValueThatNeverGoes : public WhatAWriteLeaves {
protected:
    static constexpr ParameterId kSelection = Param::CharacterizationCurveSelect;
    static constexpr double kPositioners = 1;
    static constexpr wchar_t kCustom[] = L"6";

    void SetUp() override
    {
        device.Set(kSelection, kPositioners);
        WhatAWriteLeaves::SetUp();
        ASSERT_TRUE(RequestRead({kSelection}));
        Settle();
        ClearRecords();
    }

    std::wstring ListNamingTheCustomCurve() const
    {
        return CParameterListBuilder().AddParameter(kSelection, kCustom).GetXml();
    }

    std::vector<double> SelectionsWritten() const
    {
        std::vector<double> written;
        for (const testbed::VariableWrite& write : device.Writes()) {
            if (write.id == kSelection)
                written.push_back(write.value);
        }
        return written;
    }
};

// Flushed at the release before its turn; on the next connection a list that leaves the selection to the model sends
// the positioner's own.
TEST_F(ANamedValueThatNeverGoes, FlushedAtTheReleaseLeavesThePositionersValueForTheNextConnection)
{
    HoldWorker();
    Put(kSelection, kCustom);
    ASSERT_TRUE(Request(RequestType::WriteList, ListNamingTheCustomCurve()));
    ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
    ReleaseWorker();
    ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
    EXPECT_EQ(ModelNumber(kSelection), kPositioners);
    ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));

    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(Request(RequestType::WriteList, CParameterListBuilder().AddParameter(kSelection, L"").GetXml()));
    Settle();
    EXPECT_THAT(SelectionsWritten(), ElementsAre(kPositioners)) << "only the later list went";
    EXPECT_EQ(device.Get(kSelection), kPositioners);
    EXPECT_EQ(ModelNumber(kSelection), kPositioners);
}

// The next connection reaches a device of another type: the list fails without an exchange of its own.
TEST_F(ANamedValueThatNeverGoes, RefusedAsNotOurDeviceFailsAndLeavesThePositionersValue)
{
    ASSERT_TRUE(frame.Disconnect());
    device.Set(Param::device_type, DeviceIdentity::kDeviceTypeCode + 1);
    ASSERT_TRUE(frame.Connect(channel));
    ClearRecords();
    Put(kSelection, kCustom);
    const RequestNumber write = Numbered(RequestType::WriteList, ListNamingTheCustomCurve());
    Settle();

    EXPECT_THAT(Ends({write}),
                ElementsAre(Told(Notification::RequestFailed, write), Told(Notification::RequestEnded, write)));
    EXPECT_THAT(SelectionsWritten(), IsEmpty());
    EXPECT_EQ(ModelNumber(kSelection), kPositioners);
}

// The exchange of a window's tag fails: the DTM tells the frame of it, and the frame, on its own thread, reads the
// model at that moment. The window's tag is out of the model by then.
TEST_F(WhatAWriteLeaves, AFailedCommandIsPutBackBeforeTheFrameIsTold)
{
    std::optional<std::wstring> seen;
    frame.Script().onEvent = [&](const testbed::FrameEvent& event) {
        if (event.kind == EventKind::ErrorMessage && !seen)
            seen = ModelValue(Param::tag);
    };
    device.Inject({.kind = FaultKind::CommunicationError, .command = kTagCommand});
    Put(Param::tag, L"REFUSED");
    ASSERT_TRUE(WriteOf(Param::tag));
    Settle();
    frame.Script().onEvent = nullptr;

    ASSERT_TRUE(seen) << "the frame was told of the failed exchange";
    EXPECT_THAT(*seen, StartsWith(L"POSITION"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"POSITION"));
}

// The frame sends a document of several values whose element is not a `Parameter`: it writes nothing, so it chooses
// nothing either, and the window's put of the tag stays the window's, which its own write then carries.
TEST_F(WhatAWriteLeaves, ADocumentOfSeveralValuesCountsOnlyWhatItWrites)
{
    Put(Param::tag, L"WINDOW");
    ASSERT_TRUE(Request(RequestType::KeptWriteSeveralValues, L"<WriteSeveralParameterValues><Value id='" +
                                                                 std::to_wstring(Param::tag) +
                                                                 L"'/></WriteSeveralParameterValues>"));
    ASSERT_TRUE(WriteOf(Param::tag));
    Settle();

    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"WINDOW"));
    EXPECT_THAT(ModelValue(Param::tag), StartsWith(L"WINDOW"));
}

// A DTM whose frame has given it no channel cannot send a window's write: the write fails, as any write that does not
// reach the positioner, and what it was to carry is out of the model.
struct UnsentWrite {
    const char* name;
    RequestType type;
    std::wstring argument;
};

void PrintTo(const UnsentWrite& write, std::ostream* out)
{
    *out << write.name;
}

class AWriteWithoutAChannel : public TestWithParam<UnsentWrite> {
protected:
    std::wstring ModelTag() const
    {
        long kind = 0;
        return testbed::XmlValue(
            frame.AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Diagnosis, Param::tag, &kind),
            L"/ControlData/@value");
    }

    testbed::CFrame frame;
    testbed::CNotificationRecorder ui{frame, false};
};

TEST_P(AWriteWithoutAChannel, FailsAndLeavesTheModelAsItWas)
{
    const std::wstring before = ModelTag();
    com::Bstr answer;
    ASSERT_EQ(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, Param::tag, com::Bstr(L"UNSENT"),
                                                                   answer.Out()),
              S_OK);
    ASSERT_EQ(answer.Str(), L"");
    const RequestNumber write = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
    ASSERT_NE(write, 0U);
    ASSERT_TRUE(frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Diagnosis, static_cast<long>(GetParam().type),
                          NumberedArgument(write, GetParam().argument)));
    ASSERT_TRUE(ui.AwaitIdleDtm());

    EXPECT_THAT(EndsIn(ui.All(), {write}),
                ElementsAre(Told(Notification::RequestFailed, write), Told(Notification::RequestEnded, write)));
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), SizeIs(1))
        << "every window hears that values will not come";
    EXPECT_EQ(ModelTag(), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, AWriteWithoutAChannel,
                         Values(UnsentWrite{"SingleWrite", RequestType::WriteParameter, std::to_wstring(Param::tag)},
                                UnsentWrite{"List", RequestType::WriteList,
                                            CParameterListBuilder().AddParameter(Param::tag, L"").GetXml()}),
                         [](const TestParamInfo<UnsentWrite>& info) { return std::string(info.param.name); });

} // namespace
