// What the DTM gives as the device's latest answer of a value (the memory that the header, the reports and the generic
// views show the device from) is what the positioner last answered, whichever request brought it: a read, a write that
// it took, an upload, one that failed later on, a download. No change of the model that does not reach the positioner
// (an edit of the data set, its commit, a put of a window, a write that the positioner refuses) is taken for an answer,
// and nothing is given before the device has answered or once the channel has gone. A new answer is told to the user
// interfaces before the request that brought it ends, also where the model held the value already (a write of a put,
// which the positioner's answer to command 201 does not echo) or a window's put keeps it out of the model.
#include "common/CParameterListBuilder.h"
#include "common/DeviceAnswerItem.h"
#include "tests/system/ConnectedDtm.h"

#include <ostream>

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr ParameterId kSize = Param::ACT_Size;
constexpr unsigned kLastUploadCommand = 244;
constexpr unsigned kWriteList = 201;
constexpr double kFirst = 3;
constexpr double kSecond = 2;
const std::wstring kSecondText = L"2";

class TheDevicesAnswers : public ConnectedDtm {
public:
    // The steps of the table below reach the fixture through these.
    testbed::CPositioner& Device() { return device; }
    testbed::CFrame& Frame() { return frame; }
    using ConnectedDtm::Put;
    using ConnectedDtm::RequestRead;
    using ConnectedDtm::RequestWrite;

    /// A write of this window's, whose end the window is told of.
    void NumberedWrite(const Values& values)
    {
        CParameterListBuilder list;
        for (const auto& [id, value] : values)
            list.AddParameter(id, value);
        m_request = Numbered(RequestType::WriteList, list.GetXml());
    }

protected:
    void SetUp() override
    {
        device.Set(kSize, kFirst);
        GoOnline();
    }

    /// The value of the device's latest answer; nothing when the DTM gives none.
    std::optional<std::wstring> Answer(ParameterId id)
    {
        com::Variant item;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(DeviceAnswerItem(id)), item.Out()));
        if (item.vt == VT_EMPTY)
            return std::nullopt;
        EXPECT_EQ(item.vt, VT_BSTR);
        const std::wstring text = com::ToString(item.bstrVal);
        const auto answer = ReadDeviceAnswer(text);
        EXPECT_TRUE(answer) << text;
        if (!answer)
            return std::nullopt;
        return testbed::XmlValue(std::wstring(answer->second), L"/ControlData/@value");
    }

    void ReadTheSize()
    {
        ASSERT_TRUE(RequestRead({kSize}));
        Settle();
        ASSERT_EQ(Answer(kSize), L"3");
    }

    /// Whether the window heard of the size, as a live value or as one of the data set, since the records were
    /// cleared, and before the end of its numbered request if it made one.
    bool ToldOfTheSize() const
    {
        const std::wstring size = std::to_wstring(kSize);
        for (const testbed::RecordedNotification& notification : ui.All()) {
            if (m_request &&
                notification == testbed::RecordedNotification{Notification::RequestEnded, std::to_wstring(*m_request)})
                return false;
            if ((notification.id == Notification::ParameterChanged ||
                 notification.id == Notification::DataSetParameterChanged) &&
                notification.text == size)
                return true;
        }
        return false;
    }

    std::optional<RequestNumber> m_request;

public:
    void SetInTheDataSet(const std::wstring& value, bool commit)
    {
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, kSize, value), L"");
        if (commit) {
            EXPECT_TRUE(Request(RequestType::CommitEditSession, {}, Memory::Configuration));
            Settle();
        }
    }
};

TEST_F(TheDevicesAnswers, AreNoneUntilTheDeviceAnswersAndNoneOnceTheChannelHasGone)
{
    EXPECT_EQ(Answer(kSize), std::nullopt);
    ReadTheSize();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_EQ(Answer(kSize), std::nullopt);
    EXPECT_EQ(Answer(Param::tag), std::nullopt);
}

struct Row {
    const char* name;
    std::function<void(TheDevicesAnswers&)> step;
    double answered; ///< the positioner's latest answer afterwards
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class AfterARequest : public TheDevicesAnswers, public WithParamInterface<Row> {};

const Row kRows[] = {
    // What brings an answer: the positioner's value, here changed behind the DTM's back or by the request itself.
    {"Read",
     [](TheDevicesAnswers& t) {
         t.Device().Set(kSize, kSecond);
         ASSERT_TRUE(t.RequestRead({kSize}));
     },
     kSecond},
    {"TakenWrite",
     [](TheDevicesAnswers& t) {
         t.NumberedWrite({{kSize, kSecondText}});
     },
     kSecond},
    {"TakenWriteOfAPut",
     [](TheDevicesAnswers& t) {
         t.Put(kSize, kSecondText);
         t.NumberedWrite({{kSize, L""}});
     },
     kSecond},
    // The positioner carries the write out, and its answer brings none of the values back: what went out is its answer.
    {"WriteOfAPutAnsweredWithoutItsValue",
     [](TheDevicesAnswers& t) {
         t.Device().Inject({.kind = FaultKind::ShortAnswer, .value = 0, .command = kWriteList});
         t.Put(kSize, kSecondText);
         t.NumberedWrite({{kSize, L""}});
     },
     kSecond},
    {"Upload",
     [](TheDevicesAnswers& t) {
         t.Device().Set(kSize, kSecond);
         ASSERT_TRUE(t.Frame().Upload());
     },
     kSecond},
    {"UploadThatFailsLater",
     [](TheDevicesAnswers& t) {
         t.Device().Set(kSize, kSecond);
         t.Device().Inject({FaultKind::CommunicationError, 0, kLastUploadCommand, 0, testbed::Fault::kAlways});
         EXPECT_FALSE(t.Frame().Upload());
         t.Device().ClearFaults();
     },
     kSecond},
    {"Download",
     [](TheDevicesAnswers& t) {
         t.SetInTheDataSet(kSecondText, true);
         ASSERT_TRUE(t.Frame().Download());
     },
     kSecond},
    {"DownloadAnsweredWithoutItsValues",
     [](TheDevicesAnswers& t) {
         t.SetInTheDataSet(kSecondText, true);
         t.Device().Inject({.kind = FaultKind::ShortAnswer, .value = 0, .command = kWriteList});
         t.Frame().Download();
     },
     kSecond},
    {"DownloadUnderAPut",
     [](TheDevicesAnswers& t) {
         t.SetInTheDataSet(kSecondText, true);
         t.Put(kSize, L"1");
         ASSERT_TRUE(t.Frame().Download());
     },
     kSecond},
    // What the positioner does not answer; a read that fails leaves the answer before it, whatever the positioner
    // holds now.
    {"DataSetEdit", [](TheDevicesAnswers& t) { t.SetInTheDataSet(kSecondText, false); }, kFirst},
    {"CommittedDataSetEdit", [](TheDevicesAnswers& t) { t.SetInTheDataSet(kSecondText, true); }, kFirst},
    {"PutOfAWindow", [](TheDevicesAnswers& t) { t.Put(kSize, kSecondText); }, kFirst},
    {"RefusedWrite",
     [](TheDevicesAnswers& t) {
         t.Device().Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kWriteProtected});
         ASSERT_TRUE(t.RequestWrite({{kSize, kSecondText}}));
     },
     kFirst},
    {"ReadThatFails",
     [](TheDevicesAnswers& t) {
         t.Device().Set(kSize, kSecond);
         t.Device().Inject({FaultKind::CommunicationError});
         ASSERT_TRUE(t.RequestRead({kSize}));
     },
     kFirst},
};

TEST_P(AfterARequest, TheAnswerIsWhatThePositionerLastAnsweredAndANewOneIsTold)
{
    ReadTheSize();
    ClearRecords();
    GetParam().step(*this);
    Settle();
    device.ClearFaults();
    EXPECT_EQ(Answer(kSize), std::to_wstring(static_cast<int>(GetParam().answered)));
    if (GetParam().answered != kFirst) {
        EXPECT_TRUE(ToldOfTheSize());
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, AfterARequest, ValuesIn(kRows),
                         [](const TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
