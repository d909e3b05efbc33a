// Reading and writing lists with commands 200 and 201, and what each fault on the line makes of them.
#include "tests/system/ConnectedDtm.h"

using testbed::Bytes;
using testbed::Fault;
using testbed::FaultKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// The 551 of a command that the device refused with the code, and the meaning that the DTM gives it.
::testing::Matcher<std::wstring> RefusedWith(unsigned command, unsigned code)
{
    using ::testing::HasSubstr;
    // The quotes belong to the searched text, so code 3 cannot match inside 32. Only a non-empty
    // description is demanded, which leaves its wording free to change.
    return ::testing::AllOf(HasSubstr(L"commandNumber=\"" + std::to_wstring(command) + L"\""),
                            HasSubstr(L"responseCode=\"" + std::to_wstring(code) + L"\""),
                            ::testing::Not(HasSubstr(L"responseCodeDescription=\"\"")));
}

// The first four constants are named for the width of their value. An element in a command is a
// two-byte index followed by the value, so they take 3, 4, 5 and 6 bytes, and the size arithmetic
// in the tests below rests on that.
constexpr ParameterId kOneByte = Param::ControlEnable;
constexpr ParameterId kTwoBytes = Param::PGainMaxOpn;
constexpr ParameterId kThreeBytes = Param::date;
constexpr ParameterId kFloat = Param::PARAMETER_CmdPctDigital;
// Placed last in read lists: its notification, or the lack of one, shows whether the read got that
// far.
constexpr ParameterId kEndOfList = Param::CmdAdc12CntRange;

// Joins runs of equal items in the order given: {{5, a}, {20, b}} becomes five a followed by
// twenty b. T has to be named by the caller, because it cannot be deduced from nested braces.
template <class T>
std::vector<T> Runs(std::initializer_list<std::pair<std::size_t, T>> runs)
{
    std::vector<T> all;
    for (const auto& [count, item] : runs)
        all.insert(all.end(), count, item);
    return all;
}

// Gives each test a connected DTM whose model already holds 100 and 200 for the two proportional
// gains. Tests that expect the model to stay unchanged compare against these numbers.
class ParameterList : public ConnectedDtm {
protected:
    void SetUp() override
    {
        // The device must hold the values before the read below copies them into the model. The
        // records are cleared last, so that a test finds its own first command at Exchanges()[0].
        device.Set(Param::PGainMaxOpn, 100);
        device.Set(Param::PGainMaxCls, 200);
        GoOnline();
        RequestRead({Param::PGainMaxOpn, Param::PGainMaxCls});
        Settle();
        ClearRecords();
    }

    // One entry per exchange since the last ClearRecords(), so comparing the whole vector checks
    // the number of commands as well as where the list was cut.
    std::vector<std::size_t> ResponseSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const testbed::Exchange& exchange : device.Exchanges())
            sizes.push_back(exchange.response.size());
        return sizes;
    }

    /// A failure with a communication text is told by 550 with it; one without, by the command's refusal (551).
    void ExpectFailureToldAs(const std::optional<std::wstring>& text, unsigned command)
    {
        // An empty text is not the same as no text: L"" still expects a 550, only without a
        // status, while nullopt expects the 551. Each branch also demands that the other
        // notification is absent. The refusal branch fixes the code, so a caller that passes
        // nullopt must have injected kInvalidSelection.
        if (text) {
            EXPECT_THAT(ui.Texts(Notification::CommunicationError), ElementsAre(*text));
            EXPECT_THAT(ui.Texts(Notification::ResponseCode), IsEmpty());
        } else {
            EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
            EXPECT_THAT(ui.Texts(Notification::ResponseCode),
                        ElementsAre(RefusedWith(command, testbed::ResponseCode::kInvalidSelection)));
        }
    }

    // Shows that a failure does not block later requests. The device's value is raised by one
    // first, so a value left in the model from an earlier read cannot pass for a fresh one. It
    // adds an exchange and a notification, so call it after checking those records.
    void ExpectNextReadWorks()
    {
        device.Set(Param::IGainOpn, device.Get(Param::IGainOpn) + 1);
        RequestRead({Param::IGainOpn});
        Settle();
        EXPECT_EQ(ModelNumber(Param::IGainOpn), device.Get(Param::IGainOpn));
    }
};

TEST_F(ParameterList, ReadSendsTheIndexesAndNotifiesInListOrder)
{
    device.Set(Param::PARAMETER_Loop_Current, 16);

    ASSERT_TRUE(
        Request(RequestType::ReadList,
                L"<ParameterList><Parameter id='13'/><Parameter id='14'/><Parameter id='1085'/></ParameterList>"));
    Settle();

    ASSERT_THAT(Commands(), ElementsAre(200));
    // Three indexes of two bytes each, high byte first: 1, 2 and 0x57. They are the device's
    // indexes, not the identifiers 13, 14 and 1085 from the list.
    EXPECT_EQ(device.Exchanges()[0].request, (Bytes{0x00, 0x01, 0x00, 0x02, 0x00, 0x57}));
    EXPECT_THAT(Changed(), ElementsAre(13, 14, 1085));
    EXPECT_EQ(ModelNumber(Param::PARAMETER_Loop_Current), 16);
}

TEST_F(ParameterList, ReadIsCutWhereTheNextValueWouldPass65Bytes)
{
    // Elements are packed in list order until the next would pass 65 bytes. Five floats and eleven
    // single bytes make 30 + 33 = 63, and a twelfth would make 66, so the other nine go into a
    // second answer of 27. Ten floats and a three-byte value make exactly 65 and still fit. An
    // empty list still makes one exchange, with an empty response.
    const struct {
        Ids ids;
        std::vector<std::size_t> responseSizes;
    } cases[] = {
        {{}, {0}},
        {Runs<ParameterId>({{21, kOneByte}}), {63}},
        {Runs<ParameterId>({{22, kOneByte}}), {63, 3}},
        {Runs<ParameterId>({{21, kFloat}}), {60, 60, 6}},
        {Runs<ParameterId>({{5, kFloat}, {20, kOneByte}}), {63, 27}},
        {Runs<ParameterId>({{10, kFloat}, {1, kThreeBytes}}), {65}},
        {Runs<ParameterId>({{9, kFloat}, {2, kTwoBytes}, {1, kTwoBytes}}), {62, 4}},
    };
    for (const auto& [ids, responseSizes] : cases) {
        ClearRecords();
        RequestRead(ids);
        Settle();
        EXPECT_EQ(ResponseSizes(), responseSizes);
        // The order survives the cuts, and an identifier listed 21 times is notified 21 times.
        EXPECT_EQ(Changed(), ids);
    }
}

TEST_F(ParameterList, ReadStopsAtABadElementAndKeepsWhatWasExchanged)
{
    for (const std::wstring bad : {L"2" /* no device variable */, L"9999", L"-1", L"13x", L""}) {
        ClearRecords();
        std::wstring list = L"<ParameterList>";
        // 21 of these 23 elements fill a command of 63 bytes, which is exchanged before the bad
        // element is reached. The remaining two were waiting for the next command and are dropped
        // with the rest of the list. The good element after the bad one is not read either.
        for (int i = 0; i < 23; ++i)
            list += L"<Parameter id='94'/>";
        Request(RequestType::ReadList, list + L"<Parameter id='" + bad + L"'/><Parameter id='1085'/></ParameterList>");
        Settle();
        // The parentheses matter: braces would make a list of the two identifiers 21 and kOneByte.
        EXPECT_EQ(Changed(), Ids(21, kOneByte)) << bad;
        EXPECT_TRUE(trace.HasError("Error during executing command 200!")) << bad;
    }
}

// The values of a refused command will not come, whatever arrives after them; a page that waits for one of them must
// hear it at once.
TEST_F(ParameterList, RefusedReadIsReportedAndTheListGoesOn)
{
    // The device now differs from the model's 100, so a value taken from the refused command would
    // show.
    device.Set(kTwoBytes, 101);
    device.Inject({FaultKind::ResponseCode, testbed::ResponseCode::kBusy});

    // Sixteen elements of 4 bytes make 64, which leaves no room for another. The last parameter
    // therefore travels in a second command, which the single injected refusal does not touch.
    RequestRead(Runs<ParameterId>({{16, kTwoBytes}, {1, kEndOfList}}));
    Settle();

    EXPECT_THAT(Changed(), ElementsAre(kEndOfList));
    EXPECT_EQ(ModelNumber(kTwoBytes), 100);
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty()) << "the line was sound";
    EXPECT_THAT(ui.Texts(Notification::ResponseCode), ElementsAre(RefusedWith(200, testbed::ResponseCode::kBusy)));
    EXPECT_TRUE(trace.Has("refused command 200"));
}

TEST_F(ParameterList, WriteSendsEachIndexWithItsValue)
{
    // Puts 513 into the model without writing it to the device, so the empty value in the list
    // below has something to stand for.
    ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, Param::PGainMaxCls, L"513"),
              L"");

    RequestWrite({{kFloat, L"12.5"}, {Param::PGainMaxCls, L""}, {Param::SignatureConfig, L"34"}, {kFloat, L"99"}});
    Settle();

    ASSERT_THAT(Commands(), ElementsAre(201));
    // An empty value is the model's, and an identifier that is listed twice has its first value twice.
    EXPECT_EQ(device.Exchanges()[0].request, (Bytes{0x00, 0x03, 0x41, 0x48, 0x00, 0x00, 0x00, 0x1A, 0x02, 0x01, 0x00,
                                                    0x90, 0x22, 0x00, 0x03, 0x41, 0x48, 0x00, 0x00}));
    EXPECT_THAT(Changed(), ElementsAre(kFloat, Param::PGainMaxCls, Param::SignatureConfig, kFloat));
    EXPECT_EQ(device.Get(kFloat), 12.5);
}

TEST_F(ParameterList, WriteCarriesTextsWithXmlCharactersUnchanged)
{
    // The less-than sign, ampersand and apostrophe all have a meaning in XML, so a text escaped
    // once too often or too seldom on its way would reach the device changed.
    RequestWrite({{Param::HartLongTag, L"a<b & 'c'"}});
    Settle();
    EXPECT_EQ(device.GetText(Param::HartLongTag), L"a<b & 'c'");
}

TEST_F(ParameterList, WriteWithABadElementSendsNothingAndPutsTheModelBack)
{
    // A parameter that does not accept the value, a number that is refused for its parameter, and
    // an identifier that does not exist.
    const Values badElements = {{kEndOfList, L"5"}, {Param::DGainBasicOpn, L"1001"}, {9999, L"1"}};
    const std::wstring endOfList = ModelValue(kEndOfList);
    for (const auto& bad : badElements) {
        ClearRecords();
        // The good element comes first, so 111 must be taken back out of the model when the second
        // one fails. Unlike a read, the write does not send what preceded the bad element here.
        RequestWrite({{Param::PGainMaxOpn, L"111"}, bad});
        Settle();
        EXPECT_THAT(Commands(), IsEmpty()) << bad.first;
        EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), 100) << bad.first;
        EXPECT_EQ(ModelValue(kEndOfList), endOfList);
        EXPECT_TRUE(trace.HasError("Error during executing command 201!"));
    }
}

TEST_F(ParameterList, RefusedWriteEndsTheListAndKeepsOnlyWhatTheDeviceTook)
{
    // The skip lets the first command through and refuses the second.
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kWriteProtected, .skip = 1});
    const std::wstring integralGain = ModelValue(Param::IGainOpn);

    using Element = Values::value_type;
    // Each run of sixteen fills a command with 64 bytes, so the list needs three. The first is
    // accepted and its 111 stays, the second is refused and 222 gives way to 200, and the third is
    // never sent. A refused read, by contrast, goes on with its list.
    RequestWrite(Runs<Element>(
        {{16, {Param::PGainMaxOpn, L"111"}}, {16, {Param::PGainMaxCls, L"222"}}, {1, {Param::IGainOpn, L"333"}}}));
    Settle();

    EXPECT_THAT(Commands(), ElementsAre(201, 201));
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty());
    EXPECT_THAT(ui.Texts(Notification::ResponseCode),
                ElementsAre(RefusedWith(201, testbed::ResponseCode::kWriteProtected)));
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), 111);
    EXPECT_EQ(ModelNumber(Param::PGainMaxCls), 200);
    EXPECT_EQ(ModelValue(Param::IGainOpn), integralGain);
}

TEST_F(ParameterList, FailedWriteIsNotifiedAndLeavesTheModelAsItWas)
{
    // A refusal is told by its response code (551), every other failure by 550 with the communication status or none.
    const std::pair<Fault, std::optional<std::wstring>> cases[] = {
        {{FaultKind::ResponseCode, testbed::ResponseCode::kInvalidSelection}, std::nullopt},
        {{FaultKind::CommunicationStatus, 0x88}, L"136"},
        {{FaultKind::CommunicationError}, L""},
        {{FaultKind::Abort}, L""},
    };
    for (const auto& [fault, text] : cases) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        // The records and the fault belong to one round: without clearing, the notifications of
        // the previous case and of its closing read would be counted here.
        ClearRecords();
        device.Inject(fault);
        RequestWrite({{kTwoBytes, L"111"}});
        Settle();
        ExpectFailureToldAs(text, 201);
        EXPECT_THAT(Changed(), IsEmpty());
        EXPECT_EQ(ModelNumber(kTwoBytes), 100);
        ExpectNextReadWorks();
    }
}

TEST_F(ParameterList, FailedReadIsNotifiedAndLeavesTheModelAsItWas)
{
    device.Set(kTwoBytes, 101);
    // A refusal is told by its response code (551), every other failure by 550 with the communication status or none.
    const std::pair<Fault, std::optional<std::wstring>> cases[] = {
        {{FaultKind::ResponseCode, testbed::ResponseCode::kInvalidSelection}, std::nullopt},
        {{FaultKind::CommunicationStatus, 0x88}, L"136"},
        {{FaultKind::CommunicationError}, L""},
        {{FaultKind::ShortAnswer, 3}, L""},
        {{FaultKind::Abort}, L""},
    };
    for (const auto& [fault, text] : cases) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        ClearRecords();
        device.Inject(fault);
        // Neither parameter may be notified, even when part of an answer arrived.
        RequestRead({kTwoBytes, kEndOfList});
        Settle();
        ExpectFailureToldAs(text, 200);
        EXPECT_THAT(Changed(), IsEmpty());
        EXPECT_EQ(ModelNumber(kTwoBytes), 100);
        ExpectNextReadWorks();
    }
}

// A frame's answer that carries the device's data and a command response of 0 beside a communication status says
// that the request reached the device garbled: the data are not the device's answer.
TEST_F(ParameterList, ACommunicationStatusBesideASuccessfulResponseFailsTheRead)
{
    device.Set(kTwoBytes, 101);
    // Edits the answer on its way to the DTM, so the device itself succeeds and its data are
    // present. An answer without the success element passes unchanged.
    channel->script.alterDocument = [](std::wstring& answer) {
        constexpr std::wstring_view kResponse = L"<CommandResponse value='0'/>";
        if (const std::size_t at = answer.find(kResponse); at != answer.npos)
            answer.insert(at + kResponse.size(), L"<CommunicationStatus value='136'/>");
    };
    RequestRead({kTwoBytes, kEndOfList});
    Settle();
    // The hook has to go before the closing read, whose answer would otherwise be altered and fail
    // too.
    channel->script.alterDocument = {};
    EXPECT_TRUE(trace.Has("The device refused command 200"));
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), ElementsAre(L"136"));
    EXPECT_THAT(Changed(), IsEmpty());
    EXPECT_EQ(ModelNumber(kTwoBytes), 100);
    ExpectNextReadWorks();
}

TEST_F(ParameterList, WriteWithAShortAnswerFailsButKeepsWhatTheDeviceTook)
{
    device.Inject({FaultKind::ShortAnswer, 5});
    RequestWrite({{Param::PGainMaxOpn, L"111"}, {Param::PGainMaxCls, L"222"}});
    Settle();

    // The failure is notified although the device has stored both values. The model therefore
    // keeps 111 and 222, since going back to 100 and 200 would make it differ from the device.
    EXPECT_THAT(ui.Texts(Notification::CommunicationError), ElementsAre(L""));
    EXPECT_EQ(device.Get(Param::PGainMaxCls), 222);
    EXPECT_EQ(ModelNumber(Param::PGainMaxOpn), 111);
    EXPECT_EQ(ModelNumber(Param::PGainMaxCls), 222);
}

TEST_F(ParameterList, AnUnansweredWriteEndsWhenTheChannelAborts)
{
    device.Inject({FaultKind::Silence});
    RequestWrite({{kTwoBytes, L"111"}});
    // Waits until the request has reached the device, so that the connection drops while an answer
    // is outstanding and not before anything was sent.
    ASSERT_TRUE(testbed::PumpUntil([&] { return !device.Exchanges().empty(); }));

    channel->DropConnection();
    Settle();

    EXPECT_THAT(ui.Texts(Notification::CommunicationError), ElementsAre(L""));
    EXPECT_EQ(ModelNumber(kTwoBytes), 100);
    // The read must succeed even though the connection was dropped just before.
    ExpectNextReadWorks();
}

} // namespace
