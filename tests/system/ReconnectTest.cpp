// A connection that the channel breaks off is made again by the next request, wherever the break falls.
#include "tests/system/ConnectedDtm.h"

#include "common/ItemName.h"
#include "platform/com/Bstr.h"

using testbed::FaultKind;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr ParameterId kEndOfList = Param::CmdAdc12CntRange;

// Command 200 for the positioner's variable 203 alone, which holds the tag.
bool ReadsTheTag(const testbed::Exchange& exchange)
{
    return exchange.command == 200 && exchange.request == testbed::Bytes{0, 203};
}

class Reconnect : public ConnectedDtm {
protected:
    bool IsInState(const std::wstring& state) const { return frame.Status(L"state") == state; }

    void AwaitFirstExchange()
    {
        ASSERT_TRUE(testbed::PumpUntil([&] { return !device.Exchanges().empty(); }));
    }
};

// The identity check belongs to the connection: a check that the break cut short heard nothing from the device, and
// must not keep the next connection from being made.
TEST_F(Reconnect, AReadAfterTheChannelBrokeTheConnectionConnectsAgainAndDeliversItsValues)
{
    const struct {
        const char* name;
        std::function<void()> leadUp;
    } cases[] = {
        {"while idle", [&] { GoOnline(); }},
        {"while the identity check waits for the device",
         [&] {
             device.Inject({.kind = FaultKind::Silence, .command = 0});
             ASSERT_TRUE(RequestRead({kEndOfList}));
             AwaitFirstExchange();
         }},
        {"as soon as the first read has connected, with a second one queued",
         [&] {
             ASSERT_TRUE(RequestRead({kEndOfList}));
             ASSERT_TRUE(testbed::PumpUntil([&] { return channel->IsConnected(); }));
             ASSERT_TRUE(RequestRead({kEndOfList}));
         }},
        {"while a read waits for the device",
         [&] {
             GoOnline();
             device.Inject({FaultKind::Silence});
             ASSERT_TRUE(RequestRead({kEndOfList}));
             AwaitFirstExchange();
         }},
    };
    for (const auto& [name, leadUp] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        leadUp();
        ASSERT_TRUE(channel->IsConnected());
        const std::size_t connects = channel->ConnectDocuments().size();
        channel->DropConnection();
        // The DTM may be online again at once, through a request of its own that was queued.
        ASSERT_TRUE(ui.WaitFor(Notification::DtmInfoChanged, L"<DTMInfo state='Aborted' />"));
        // What was under way fails; what was queued behind it may already connect again.
        Settle();

        ClearRecords();
        const double gain = device.Get(Param::PGainMaxOpn) + 11;
        device.Set(Param::PGainMaxOpn, gain);
        ASSERT_TRUE(RequestRead({Param::PGainMaxOpn, kEndOfList}));
        Settle();

        EXPECT_EQ(channel->ConnectDocuments().size(), connects + 1);
        EXPECT_TRUE(channel->IsConnected());
        EXPECT_THAT(Changed(), Contains(Param::PGainMaxOpn));
        EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), gain);
        EXPECT_TRUE(IsInState(L"Online"));
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
        EXPECT_THAT(frame.Dialogs(), IsEmpty());
    }
}

// A channel that breaks again and again while reads wait: each new connection and each window that opens asks for the
// device tag, and one read of it waiting serves them all. Reads that piled up behind each other would fill the queue
// until it refused the user's.
TEST_F(Reconnect, ManyBrokenConnectionsLeaveOneReadOfTheTagWaitingAtMost)
{
    constexpr int kBreaks = 8;
    GoOnline();
    device.Inject({.kind = FaultKind::Silence, .count = testbed::Fault::kAlways});
    ASSERT_TRUE(RequestRead({kEndOfList}));
    AwaitFirstExchange();
    // The reads that will make the new connections, one for each break.
    for (int read = 0; read < kBreaks; ++read)
        ASSERT_TRUE(RequestRead({kEndOfList}));

    for (int cut = 1; cut <= kBreaks; ++cut) {
        SCOPED_TRACE(cut);
        frame.SetItem(ItemName::kRestartGui); // as a window that opens does
        const std::size_t connects = channel->ConnectDocuments().size();
        device.ClearRecords();
        if (cut == kBreaks)
            device.ClearFaults();
        channel->DropConnection();
        // The next waiting read connects again and reaches the device, where it waits in its turn.
        ASSERT_TRUE(testbed::PumpUntil([&] {
            return channel->ConnectDocuments().size() == connects + 1 &&
                   std::ranges::any_of(device.Exchanges(),
                                       [](const testbed::Exchange& exchange) { return exchange.command != 0; });
        }));
    }
    Settle();

    EXPECT_EQ(std::ranges::count_if(device.Exchanges(), ReadsTheTag), 1);
    EXPECT_TRUE(channel->IsConnected());
    EXPECT_TRUE(IsInState(L"Online"));
    // And the queue still takes a read, which brings its value.
    const double gain = device.Get(Param::PGainMaxOpn) + 11;
    device.Set(Param::PGainMaxOpn, gain);
    ClearRecords();
    ASSERT_TRUE(RequestRead({Param::PGainMaxOpn}));
    Settle();
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), gain);
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
}

// A channel that breaks every connection, at the identity check or at the first read after it: each read connects
// again, and so does the one read of the tag that its connection brought, and then the DTM rests until it is asked
// again. A connection that breaks at the identity check heard nothing from the device: the user hears once that
// communication failed, never that it is another kind of device, and each read fails by itself.
TEST_F(Reconnect, AChannelThatBreaksEveryConnectionLeavesTheDtmAtRestAfterEachRead)
{
    const auto text = [&](const wchar_t* key) { return frame.AskText(&IDTMBaseServices::GetText, std::wstring(key)); };
    const std::wstring notIdentified = text(L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_ERROR_MSG");
    const std::wstring noAnswer = text(L"DTMCOMMERR");
    const auto identityMessages = [&] {
        return std::ranges::count(frame.Dialogs(), noAnswer, &testbed::UserMessage::text);
    };
    const struct {
        const char* name;
        std::optional<unsigned> command;
        int messagesOfFirstRead;
    } cases[] = {
        {"at the identity check", 0U, 1},
        {"at the first read", std::nullopt, 0}, // a fault without a command spares the identity check
    };
    constexpr int kReads = 3;
    for (const auto& [name, command, messagesOfFirstRead] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        device.Inject({.kind = FaultKind::Abort, .command = command, .count = testbed::Fault::kAlways});
        for (int read = 1; read <= kReads; ++read) {
            SCOPED_TRACE(read);
            const std::size_t connects = channel->ConnectDocuments().size();
            const auto told = identityMessages();
            ASSERT_TRUE(RequestRead({kEndOfList}));
            // Each of these lets the worker carry out what the one before found queued.
            Settle();
            Settle();
            const std::size_t made = channel->ConnectDocuments().size();
            Settle();

            EXPECT_EQ(channel->ConnectDocuments().size(), made) << "the DTM goes on connecting by itself";
            // The read's connection, and the one that the read of the tag queued there makes.
            EXPECT_EQ(made, connects + 2);
            EXPECT_EQ(identityMessages(), told + (read == 1 ? messagesOfFirstRead : 0));
        }

        // The next read finds the device, and says nothing of it.
        device.ClearFaults();
        device.Set(Param::PGainMaxOpn, device.Get(Param::PGainMaxOpn) + 11);
        ASSERT_TRUE(RequestRead({Param::PGainMaxOpn, kEndOfList}));
        Settle();
        EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), device.Get(Param::PGainMaxOpn));
        EXPECT_TRUE(IsInState(L"Online"));
        EXPECT_EQ(identityMessages(), messagesOfFirstRead);
        EXPECT_EQ(std::ranges::count(frame.Dialogs(), notIdentified, &testbed::UserMessage::text), 0);
    }
}

// A connect that fails has heard nothing from the device either: the next request tries again.
TEST_F(Reconnect, AReadAfterAFailedConnectConnectsAgain)
{
    channel->script.failConnects = true;
    ASSERT_TRUE(RequestRead({kEndOfList}));
    Settle();
    ASSERT_THAT(ui.Texts(Notification::CommunicationError), Not(IsEmpty()));
    channel->script.failConnects = false;
    ClearRecords();

    device.Set(Param::PGainMaxOpn, device.Get(Param::PGainMaxOpn) + 11);
    ASSERT_TRUE(RequestRead({Param::PGainMaxOpn, kEndOfList}));
    Settle();

    EXPECT_EQ(channel->ConnectDocuments().size(), 2U);
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), device.Get(Param::PGainMaxOpn));
    EXPECT_TRUE(IsInState(L"Online"));
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
}

// The frame may break the connection off just as a request comes, and refuse the request once it has told the DTM: the
// device has not had the request, which goes on a new connection as every request after the break does, whatever its
// kind, the identity check of a new connection too.
TEST_F(Reconnect, ARequestThatTheFrameRefusesAsItBreaksTheConnectionGoesOnANewOne)
{
    const auto putAndWrite = [&](double value) {
        com::Bstr answer;
        ASSERT_EQ(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, Param::PGainMaxOpn,
                                                                       com::Bstr(std::to_wstring(value)), answer.Out()),
                  S_OK);
        ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::PGainMaxOpn)));
    };
    const struct {
        const char* name;
        bool online;
        bool writes;
        std::function<void(double)> request;
    } cases[] = {
        {"the identity check of a new connection", false, false,
         [&](double) { ASSERT_TRUE(RequestRead({Param::PGainMaxOpn})); }},
        {"a read", true, false, [&](double) { ASSERT_TRUE(RequestRead({Param::PGainMaxOpn})); }},
        {"a list write", true, true,
         [&](double value) {
             ASSERT_TRUE(RequestWrite({{Param::PGainMaxOpn, std::to_wstring(value)}}));
         }},
        {"a single write", true, true, putAndWrite},
    };
    for (const auto& [name, online, writes, request] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        if (online)
            GoOnline();
        ClearRecords();
        const std::size_t connects = channel->ConnectDocuments().size();
        // A read brings the device's new value; a write gives the device its own.
        const double value = device.Get(Param::PGainMaxOpn) + 11;
        if (!writes)
            device.Set(Param::PGainMaxOpn, value);
        channel->script.breakAtNextTransaction = true;
        request(value);
        Settle();

        EXPECT_FALSE(channel->script.breakAtNextTransaction) << "the break did not come";
        EXPECT_EQ(writes ? device.Get(Param::PGainMaxOpn) : ModelNumber(Param::PGainMaxOpn), value);
        // The connection that broke, made by the request itself where the DTM was not online yet, and the new one.
        EXPECT_EQ(channel->ConnectDocuments().size(), connects + (online ? 1 : 2));
        EXPECT_TRUE(IsInState(L"Online"));
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
        EXPECT_THAT(frame.Dialogs(), IsEmpty());
    }
}

// A user interface sends again what a cut lost as soon as it hears that the DTM is online again: by then it has heard
// of the failure, and it hears of the new connection before anything that the request which made it brings.
TEST_F(Reconnect, TheUserInterfacesHearOfTheFailureThenOfTheNewConnectionThenOfItsValues)
{
    GoOnline();
    device.Inject({FaultKind::Silence});
    ASSERT_TRUE(RequestWrite({{Param::CmdConfig, L"0"}}));
    AwaitFirstExchange();
    ASSERT_TRUE(RequestRead({kEndOfList}));
    channel->DropConnection();
    Settle();

    const std::vector<testbed::RecordedNotification>& heard = ui.All();
    const auto indexOf = [&](NotificationId id, const std::wstring& text) {
        return std::ranges::find(heard, testbed::RecordedNotification{id, text}) - heard.begin();
    };
    const auto failure = indexOf(Notification::CommunicationError, L"");
    const auto online = indexOf(Notification::DtmInfoChanged, L"<DTMInfo state='Online' />");
    const auto value = indexOf(Notification::ParameterChanged, std::to_wstring(kEndOfList));
    ASSERT_LT(value, std::ssize(heard));
    EXPECT_LT(failure, online);
    EXPECT_LT(online, value);
}

} // namespace
