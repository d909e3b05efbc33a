// What the positioner is owed and refuses is tried again while everything else goes on: the frame's and a window's
// reads, writes and uploads are carried out between the tries, a message of the frame's that waits for the user holds
// no read, and a release that leaves something owed answers the frame before the user hears of it. What is given up
// together is one message, and a message that the frame fails to show has told nobody.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWriteKind.h"
#include "common/RequestType.h"
#include "gui/pages/configuration/CPControlIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/LostLeave.h"

#include <algorithm>

namespace {

using namespace testing;
using testbed::Button;
using testbed::EventKind;
using Kind = OwedWriteKind::Id;

constexpr unsigned kWriteList = 201;
/// How often the DTM writes a refused owed write in all while the line stays up: three times in a row, then three
/// times more at times of its own.
constexpr std::size_t kTries = 3 + 3;
/// What the frame reads meanwhile: nothing that the pages or the owed writes touch.
constexpr ParameterId kRead = Param::SignatureConfig;

/// The writes that the pages owe, of every kind that tells the user, as pages hand them.
std::vector<OwedWrite> PagesWrites()
{
    return {
        OwedWriteKind::Of(Kind::OutputCard1).Owe(),
        OwedWriteKind::Of(Kind::HdrlOriginals)
            .Owe(
                std::vector<OwedWrite::Value>{{Param::ControlEnable, L"0"}, {Param::PARAMETER_CmdPctDigital, L"42.5"}}),
        OwedWriteKind::Of(Kind::CommandInput).Owe(),
        OwedWriteKind::Of(Kind::StrokeCalibration).Owe(),
        OwedWriteKind::Of(Kind::OutputCard2).Owe(),
        OwedWriteKind::Of(Kind::EventRecording).Owe(std::vector<OwedWrite::Value>{{Param::EventTimelineConfig, L"1"}}),
    };
}

/// A window is open on the pressure control page, which has read what it shows; the positioner's records are empty.
class OwedTries : public Test, public test::CPageDriver {
protected:
    static constexpr ParameterId kOwed = Param::MfcOOS1;
    static constexpr const wchar_t* kOwedText = L"AOCARD1_STILL_OUT";

    OwedTries()
    {
        // With every saved switch off the page offers the window of its pressure control.
        Device().Set(Param::DipSwSaved, 0);
        Show(ViewId::PressureControl);
    }

    /// The positioner answers busy every list that writes the variable, and only those.
    void Refuse(ParameterId variable)
    {
        Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                         .value = testbed::ResponseCode::kBusy,
                         .command = kWriteList,
                         .count = testbed::Fault::kAlways,
                         .variable = variable});
    }

    /// As a closed window's page has handed it; anyone who holds the DTM may.
    void Hand(const std::vector<OwedWrite>& writes)
    {
        ASSERT_TRUE(Frame().SetItem(ItemName::kHandOwedWrites, OwedWrite::Write(writes)));
    }
    void HandTheCardsWrite() { Hand({OwedWriteKind::Of(Kind::OutputCard1).Owe()}); }

    bool RequestFromTheFrame(RequestType type, const std::wstring& list)
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(type), list);
    }
    bool ReadFromTheFrame()
    {
        return RequestFromTheFrame(RequestType::ReadList, CParameterListBuilder().AddParameter(kRead).GetXml());
    }

    /// Where in the positioner's record the lists are that write the variable.
    std::vector<std::size_t> WritesOf(ParameterId variable)
    {
        std::vector<std::size_t> at;
        const std::vector<testbed::Exchange>& exchanges = Device().Exchanges();
        for (std::size_t index = 0; index < exchanges.size(); ++index) {
            const testbed::Exchange& exchange = exchanges[index];
            if (exchange.command == kWriteList && std::ranges::count(Device().Listed(exchange), variable) > 0)
                at.push_back(index);
        }
        return at;
    }
    bool HasRead(ParameterId variable)
    {
        return std::ranges::any_of(Device().Exchanges(), [&](const testbed::Exchange& exchange) {
            return exchange.command == 200 && std::ranges::count(Device().Listed(exchange), variable) > 0;
        });
    }

    /// What the DTM keeps, as a window that opens learns it.
    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(Frame().As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }

    std::size_t IndexOf(EventKind kind)
    {
        const auto& events = Frame().Events();
        return std::ranges::find(events, kind, &testbed::FrameEvent::kind) - events.begin();
    }
};

enum class Request { FramesRead, FramesWrite, FramesUpload, WindowsRead, WindowsWrite };

struct RequestCase {
    const char* name;
    Request request;
};

constexpr RequestCase kRequests[] = {
    {"FramesRead", Request::FramesRead},     {"FramesWrite", Request::FramesWrite},
    {"FramesUpload", Request::FramesUpload}, {"WindowsRead", Request::WindowsRead},
    {"WindowsWrite", Request::WindowsWrite},
};

void PrintTo(const RequestCase& request, std::ostream* out)
{
    *out << request.name;
}

class OwedTriesAndARequest : public OwedTries, public WithParamInterface<RequestCase> {
protected:
    void Make(Request request)
    {
        switch (request) {
        case Request::FramesRead: ASSERT_TRUE(ReadFromTheFrame()); break;
        case Request::FramesWrite:
            ASSERT_TRUE(RequestFromTheFrame(
                RequestType::WriteList,
                CParameterListBuilder().AddParameter(Param::PARAMETER_PressureControlWindow, L"2").GetXml()));
            break;
        case Request::FramesUpload: ASSERT_TRUE(Frame().Upload()); break;
        case Request::WindowsRead:
            Click(IDC_RETRIEVE);
            TickWithoutWaiting();
            break;
        case Request::WindowsWrite:
            Type(IDC_WINDOW, L"2");
            Click(IDC_APPLY);
            TickWithoutWaiting();
            break;
        }
    }
};

// By the positioner's record: the request's first exchange comes before the owed write's last try, which is no
// sooner than the request was made; on a worker that waits between the tries it came after all three.
TEST_P(OwedTriesAndARequest, IsCarriedOutBetweenTheTries)
{
    Refuse(kOwed);
    HandTheCardsWrite();
    Make(GetParam().request);
    AwaitDtm();

    const std::vector<std::size_t> tries = WritesOf(kOwed);
    ASSERT_EQ(tries.size(), kTries);
    std::size_t first = 0;
    while (std::ranges::count(tries, first) > 0)
        ++first;
    ASSERT_LT(first, Device().Exchanges().size()) << "the request reached the positioner";
    EXPECT_LT(first, tries.back()) << "the request waited for every try";
    EXPECT_THAT(Kept(), ElementsAre(AllOf(Field(&OwedWrite::onItsWay, false), Field(&OwedWrite::told, true))));
    Tick(3);
}

INSTANTIATE_TEST_SUITE_P(Requests, OwedTriesAndARequest, ValuesIn(kRequests),
                         [](const TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// With no window of the DTM's open, the DTM tells through the frame, whose message waits for the user to read it.
// Meanwhile the frame reads, and its read is carried out.
TEST_F(OwedTries, AMessageOfTheFramesThatWaitsForTheUserHoldsNoRead)
{
    ReopenWindow([&] {
        Refuse(kOwed);
        bool readWhileShown = false;
        Frame().Script().onDialog = [&](const testbed::UserMessage&) {
            readWhileShown = ReadFromTheFrame() && testbed::PumpUntil([&] { return HasRead(kRead); });
            return Button::Ok;
        };
        HandTheCardsWrite();
        AwaitDtm();
        ASSERT_TRUE(testbed::PumpUntil([&] { return test::TimesTold(*this, kOwedText) > 0; }));
        Frame().Script().onDialog = nullptr;
        EXPECT_TRUE(readWhileShown);
        EXPECT_EQ(test::TimesTold(*this, kOwedText), 1);
        EXPECT_EQ(WritesOf(kOwed).size(), kTries);
    });
}

// The frame takes the channel back while a mode is on whose end the positioner refuses. The release tries it once,
// answers the frame, and only then is the user told, once; the next connection sends it again.
TEST_F(OwedTries, AReleaseThatLeavesAModeOnAnswersTheFrameBeforeTheUserIsTold)
{
    ReopenWindow([&] {
        ASSERT_TRUE(Frame().SetItem(ItemName::kSetCalibration, ItemName::kOn));
        Refuse(Param::CalibrationState);
        Frame().ClearEvents();
        ASSERT_TRUE(Frame().Disconnect());
        ASSERT_TRUE(testbed::PumpUntil([&] { return test::TimesTold(*this, L"STROKECAL_STILL_ON") > 0; }));
        EXPECT_LT(IndexOf(EventKind::PreparedToReleaseCommunication), IndexOf(EventKind::UserDialog));
        EXPECT_EQ(WritesOf(Param::CalibrationState).size(), 1u) << "a release ends the tries";
        EXPECT_EQ(test::TimesTold(*this, L"STROKECAL_STILL_ON"), 1);

        Device().ClearFaults();
        ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
        Frame().SetItem(ItemName::kRestartGui);
        AwaitDtm();
        EXPECT_THAT(Kept(), IsEmpty());
    });
    EXPECT_EQ(test::TimesTold(*this, L"STROKECAL_STILL_ON"), 1);
}

// Every write that a page may owe is refused every time: each is tried six times, and the user hears of all of them
// in one message, titled as the product, in words that are true with no window open.
TEST_F(OwedTries, WhatIsGivenUpTogetherIsOneMessage)
{
    const std::vector<OwedWrite> writes = PagesWrites();
    ReopenWindow([&] {
        Device().Inject(test::kBusyEveryWrite);
        Frame().ClearEvents();
        Hand(writes);
        AwaitDtm();
        for (const OwedWrite& write : writes)
            EXPECT_EQ(WritesOf(write.values.front().id).size(), kTries) << PrintToString(write.stillOnKey);

        const std::vector<testbed::UserMessage> messages = Frame().Dialogs();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0].title, HasSubstr(L"Tarno 610"));
        for (const OwedWrite& write : writes)
            EXPECT_THAT(messages[0].text, HasSubstr(TextOf(write.stillOnKey)));
        EXPECT_THAT(messages[0].text, Not(HasSubstr(L"this window")));
        Device().ClearFaults();
    });
    // The window that opens has nothing left to tell.
    EXPECT_EQ(Frame().Dialogs().size(), 1u);
}

// The positioner answers busy to the second card's put-back three times, while the dashboard polls, and then carries
// out what it is asked again: the DTM's own try sends the write, a second later, since nothing else would on a line
// that holds, and the user hears nothing of it.
TEST_F(OwedTries, ABusyPositionerIsAskedAgainOnTheDtmsOwnClock)
{
    const OwedWrite write = OwedWriteKind::Of(Kind::OutputCard2).Owe();
    Device().Set(Param::MfcOOS2, 1);
    ShowWithoutTicks(ViewId::Dashboard);
    Device().ClearRecords();
    Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                     .value = testbed::ResponseCode::kBusy,
                     .command = kWriteList,
                     .count = 3,
                     .variable = Param::MfcOOS2});
    Hand({write});
    Tick(36);
    Await([&] { return Device().Get(Param::MfcOOS2) == 0; }, "The card stayed out of service");
    AwaitDtm();
    EXPECT_EQ(WritesOf(Param::MfcOOS2).size(), 4u) << "three busy answers, then the DTM's own try";
    EXPECT_EQ(Device().Answered(kWriteList, testbed::ResponseCode::kBusy), 3);
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_EQ(test::TimesTold(*this, write.stillOnKey.c_str()), 0);
}

// The frame fails to show the DTM's message: the write still awaits telling, and the window that opens next tells it.
TEST_F(OwedTries, AMessageThatTheFrameFailsToShowHasToldNobody)
{
    ReopenWindow([&] {
        Refuse(kOwed);
        Frame().Script().onDialog = [](const testbed::UserMessage&) -> Button { throw com::Error(E_FAIL); };
        HandTheCardsWrite();
        AwaitDtm();
        ASSERT_TRUE(testbed::PumpUntil([&] { return Frame().Count(EventKind::UserDialog) > 0; }));
        Frame().Script().onDialog = nullptr;
        EXPECT_THAT(Kept(), ElementsAre(Property(&OwedWrite::AwaitsTelling, true)));
        Frame().ClearEvents();
    });
    EXPECT_EQ(test::TimesTold(*this, kOwedText), 1);
    EXPECT_THAT(Kept(), ElementsAre(Field(&OwedWrite::told, true)));
}

} // namespace
