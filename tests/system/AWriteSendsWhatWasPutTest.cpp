// A write sends what it chose, fixed when it was asked for: the values that it names, and what its window put for it.
// Nothing that is put or put back while it waits in the queue, or while it is on its way, by another window or by a
// write that fails before it, changes that. The rest of its command is what the positioner holds when it goes: neither
// another window's put nor a refused value. What the DTM counts as given by it is what it sent.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWriteKind.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
constexpr unsigned kTagCommand = 18;

class AWriteSendsWhatWasPut : public ConnectedDtm {
protected:
    /// A list that names the parameter and leaves its value to the model, as a page's end of a mode does.
    bool RequestListOf(ParameterId id)
    {
        return Request(RequestType::WriteList, CParameterListBuilder().AddParameter(id, L"").GetXml());
    }

    /// What each command 201 that the positioner was sent carried for the variable, taken or not, in order.
    std::vector<double> Carried(ParameterId id) const
    {
        std::vector<double> carried;
        for (const testbed::Exchange& exchange : device.Exchanges()) {
            for (const testbed::VariableWrite& write : device.Carried(exchange)) {
                if (write.id == id)
                    carried.push_back(write.value);
            }
        }
        return carried;
    }

    /// The texts that the commands 18 sent to the positioner carried for the tag and the descriptor, in order.
    std::vector<std::pair<std::wstring, std::wstring>> TagCommandsSent() const
    {
        std::vector<std::pair<std::wstring, std::wstring>> sent;
        for (const testbed::Exchange& exchange : device.Exchanges()) {
            if (exchange.command == kTagCommand)
                sent.emplace_back(
                    Trimmed(device.Decode(Param::tag, std::span(exchange.request).first(6)).text),
                    Trimmed(device.Decode(Param::descriptor, std::span(exchange.request).subspan(6, 12)).text));
        }
        return sent;
    }

    static std::wstring Trimmed(std::wstring text)
    {
        text.erase(text.find_last_not_of(L' ') + 1);
        return text;
    }

    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }
};

// The command input calibration's page leaves: the write that puts the input back in service is handed and fails on
// its way, while the page's Abort puts the input back in service and sends a list without its value. The list sends
// what the Abort put, after the owed write's retry, and once the positioner has taken it nothing is owed.
TEST_F(AWriteSendsWhatWasPut, AListBehindAFailedOwedWriteSendsThePutValue)
{
    constexpr double kInService = 0;
    constexpr double kCalibrating = 1;
    device.Set(Param::CmdConfig, kCalibrating);
    ASSERT_TRUE(RequestRead({Param::CmdConfig}));
    Settle();
    ClearRecords();

    channel->HoldAnswers(true);
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    VARIANT_BOOL handled = VARIANT_FALSE;
    ASSERT_EQ(frame.As<IDTMBaseServices>()->SetItem(
                  com::Bstr(ItemName::kHandOwedWrites),
                  com::Variant(OwedWrite::Write({OwedWriteKind::Of(OwedWriteKind::Id::CommandInput).Owe()})), &handled),
              S_OK);
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "the owed write is on its way";
    Put(Param::CmdConfig, L"0");
    ASSERT_TRUE(RequestListOf(Param::CmdConfig));
    ReleaseWorker();
    ASSERT_TRUE(testbed::PumpUntil([&] { return Kept().empty(); }));
    Settle();

    // The refused try's retry keeps the owed write's place before the list, which shares its value.
    EXPECT_THAT(Carried(Param::CmdConfig), ElementsAre(kInService, kInService, kInService))
        << "the owed write refused, its retry, then the list";
    EXPECT_EQ(device.Get(Param::CmdConfig), kInService);
    EXPECT_EQ(ModelNumber(Param::CmdConfig), kInService);
}

/// A write whose values the model gives, asked for while the worker is busy, and what is put after it is asked for.
struct LaterPut {
    const char* name;
    RequestType type;
    ParameterId id;
    const wchar_t* asked;
    const wchar_t* putAfter;
};

const LaterPut kLaterPuts[] = {
    {"List", RequestType::WriteList, Param::PARAMETER_PressureControlWindow, L"2.5", L"3"},
    {"SingleWrite", RequestType::WriteParameter, Param::tag, L"ASKED", L"PUTAFTER"},
};

void PrintTo(const LaterPut& put, std::ostream* out)
{
    *out << put.name;
}

class ALaterPut : public AWriteSendsWhatWasPut, public WithParamInterface<LaterPut> {};

TEST_P(ALaterPut, ChangesNothingOfWhatAWriteAskedForEarlierSends)
{
    const LaterPut& test = GetParam();
    HoldWorker();
    Put(test.id, test.asked);
    ASSERT_TRUE(test.type == RequestType::WriteList ? RequestListOf(test.id)
                                                    : Request(test.type, std::to_wstring(test.id)));
    Put(test.id, test.putAfter);
    ReleaseWorker();
    Settle();

    ASSERT_THAT(device.Writes(), Contains(Field(&testbed::VariableWrite::id, test.id)));
    const testbed::VariableWrite& written = *std::ranges::find(device.Writes(), test.id, &testbed::VariableWrite::id);
    if (test.type == RequestType::WriteList)
        EXPECT_DOUBLE_EQ(written.value, std::stod(test.asked));
    else
        EXPECT_THAT(written.text, StartsWith(test.asked));
}

INSTANTIATE_TEST_SUITE_P(Writes, ALaterPut, ValuesIn(kLaterPuts),
                         [](const TestParamInfo<LaterPut>& info) { return std::string(info.param.name); });

class TheRestOfACommand : public AWriteSendsWhatWasPut {
protected:
    void SetUp() override
    {
        device.SetText(Param::tag, L"POSITION");
        device.SetText(Param::descriptor, L"FEED WATER");
        GoOnline();
        ASSERT_TRUE(RequestRead({Param::tag, Param::descriptor}));
        Settle();
        ClearRecords();
    }

    bool WriteOf(ParameterId id) { return Request(RequestType::WriteParameter, std::to_wstring(id)); }
};

// Window A's descriptor is on its way, put and left to a list or named in it, when window B puts the tag and writes it
// with the command that carries the descriptor too. The positioner refuses A's: B's write carries the positioner's
// descriptor, not A's refused one.
class BehindAnotherWindowsWrite : public TheRestOfACommand, public WithParamInterface<bool> {};

TEST_P(BehindAnotherWindowsWrite, IsNotItsPutThatThePositionerRefused)
{
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    channel->HoldAnswers(true);
    if (GetParam()) {
        ASSERT_TRUE(RequestWrite({{Param::descriptor, L"REFUSED"}}));
    } else {
        Put(Param::descriptor, L"REFUSED");
        ASSERT_TRUE(RequestListOf(Param::descriptor));
    }
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "A's write is on its way";
    Put(Param::tag, L"WINDOW B");
    ASSERT_TRUE(WriteOf(Param::tag));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(TagCommandsSent(), ElementsAre(Pair(L"WINDOW B", L"FEED WATER")));
    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(L"FEED WATER"));
    EXPECT_THAT(ModelValue(Param::descriptor), StartsWith(L"FEED WATER"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"WINDOW B"));
}

INSTANTIATE_TEST_SUITE_P(Writes, BehindAnotherWindowsWrite, Bool(), [](const TestParamInfo<bool>& info) {
    return std::string(info.param ? "NamedInTheList" : "PutForTheList");
});

// A window's put is on its way in a list when a second list names the parameter and leaves its value to the model:
// another window's Apply of a page on which that field stands untouched, or the same window's second Apply. The second
// list sends what the positioner holds by its turn: not the first's put where the positioner refused it, which only
// the first write chose, and the first's put where the positioner took it.
struct ListBehindAPut {
    const char* name;
    bool firstRefused;
    const wchar_t* put;
    const wchar_t* held; ///< what the positioner and the model hold in the end
};

class ASecondListBehindAPut : public TheRestOfACommand, public WithParamInterface<ListBehindAPut> {};

TEST_P(ASecondListBehindAPut, SendsWhatThePositionerHoldsByItsTurn)
{
    const ListBehindAPut& list = GetParam();
    if (list.firstRefused)
        device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    channel->HoldAnswers(true);
    Put(Param::descriptor, list.put);
    ASSERT_TRUE(RequestListOf(Param::descriptor));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "the first write is on its way";
    ASSERT_TRUE(RequestListOf(Param::descriptor));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(list.held));
    EXPECT_THAT(ModelValue(Param::descriptor), StartsWith(list.held));
}

INSTANTIATE_TEST_SUITE_P(Writes, ASecondListBehindAPut,
                         Values(ListBehindAPut{"OfAnotherWindowBehindARefusedPut", true, L"REFUSED", L"FEED WATER"},
                                ListBehindAPut{"OfTheSameWindowBehindATakenPut", false, L"APPLIED", L"APPLIED"}),
                         [](const TestParamInfo<ListBehindAPut>& info) { return std::string(info.param.name); });

// Window A's descriptor is on its way when window B puts a descriptor and its tag, and writes the tag with the command
// that carries the descriptor too. B's write, asked last, gives the positioner B's descriptor, also where that is the
// one that the positioner held before A's: a put of the positioner's own value is a put.
struct PutBehindAWrite {
    const char* name;
    const wchar_t* putByB;
};

class BPutsBehindAsWrite : public TheRestOfACommand, public WithParamInterface<PutBehindAWrite> {};

TEST_P(BPutsBehindAsWrite, AndItsWriteAskedLastGivesThePositionerItsDescriptor)
{
    channel->HoldAnswers(true);
    Put(Param::descriptor, L"WINDOW A");
    ASSERT_TRUE(RequestListOf(Param::descriptor));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "A's write is on its way";
    Put(Param::descriptor, GetParam().putByB);
    Put(Param::tag, L"WINDOW B");
    ASSERT_TRUE(WriteOf(Param::tag));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(TagCommandsSent(), ElementsAre(Pair(L"WINDOW B", GetParam().putByB)));
    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(GetParam().putByB));
    EXPECT_THAT(ModelValue(Param::descriptor), StartsWith(GetParam().putByB));
}

INSTANTIATE_TEST_SUITE_P(Writes, BPutsBehindAsWrite,
                         Values(PutBehindAWrite{"ThePositionersOwnDescriptor", L"FEED WATER"},
                                PutBehindAWrite{"AnotherDescriptor", L"WINDOW B"}),
                         [](const TestParamInfo<PutBehindAWrite>& info) { return std::string(info.param.name); });

// Window A's put is on its way; window B asks for a list that leaves the value to the model, which A's write owns;
// then window C puts another value and asks for its own list. B's list sends what the positioner holds by its turn,
// A's taken value, not C's put, which C's write alone carries.
TEST_F(AWriteSendsWhatWasPut, AValueLeftToTheModelIsNotAPutMadeAfterTheAsk)
{
    constexpr ParameterId kWindow = Param::PARAMETER_PressureControlWindow;
    GoOnline();
    channel->HoldAnswers(true);
    Put(kWindow, L"2.5");
    ASSERT_TRUE(RequestListOf(kWindow));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "A's write is on its way";
    ASSERT_TRUE(RequestListOf(kWindow));
    Put(kWindow, L"3");
    ASSERT_TRUE(RequestListOf(kWindow));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(Carried(kWindow), ElementsAre(2.5, 2.5, 3.0)) << "A's, B's and C's lists";
    EXPECT_EQ(device.Get(kWindow), 3.0);
    EXPECT_EQ(ModelNumber(kWindow), 3.0);
}

// A read of the descriptor is on its way when a window writes the tag: the write carries the descriptor that the read
// brings, not the older one that the model held when the write was asked for.
TEST_F(TheRestOfACommand, IsWhatAReadOnItsWayBrings)
{
    device.SetText(Param::descriptor, L"CHANGED ON SITE");
    channel->HoldAnswers(true);
    ASSERT_TRUE(RequestRead({Param::descriptor}));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
    Put(Param::tag, L"WINDOW B");
    ASSERT_TRUE(WriteOf(Param::tag));
    ReleaseWorker();
    Settle();

    EXPECT_THAT(TagCommandsSent(), ElementsAre(Pair(L"WINDOW B", L"CHANGED ON SITE")));
    EXPECT_THAT(device.GetText(Param::descriptor), StartsWith(L"CHANGED ON SITE"));
}

// A write's turn has come, and it waits for the identity check of a new connection, when its window puts another
// tag: what it sends is what was put when it was asked for, not what lands before its command is packed.
TEST_F(AWriteSendsWhatWasPut, APutThatLandsBeforeTheCommandIsPackedDoesNotGoOut)
{
    device.SetText(Param::tag, L"POSITION");
    channel->HoldAnswers(true);
    Put(Param::tag, L"ASKED");
    ASSERT_TRUE(Request(RequestType::WriteParameter, std::to_wstring(Param::tag)));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); })) << "the identity check";
    Put(Param::tag, L"LANDED");
    ReleaseWorker();
    Settle();

    ASSERT_THAT(device.Writes(), Contains(Field(&testbed::VariableWrite::id, Param::tag)));
    EXPECT_THAT(std::ranges::find(device.Writes(), Param::tag, &testbed::VariableWrite::id)->text,
                StartsWith(L"ASKED"));
    EXPECT_THAT(device.GetText(Param::tag), StartsWith(L"ASKED"));
}

// A frame's list names the command input's setting twice, first without a value, then with the one that ends the
// calibration. The list is read one way: each element sends the first element's value, the model's, and the DTM
// counts that as given (CWrittenValues), so that an owed write of the setting is not taken for put back by it.
TEST_F(AWriteSendsWhatWasPut, AListThatNamesAParameterTwiceSendsTheFirstValue)
{
    constexpr double kCalibrating = 1;
    device.Set(Param::CmdConfig, kCalibrating);
    ASSERT_TRUE(RequestRead({Param::CmdConfig}));
    Settle();
    ClearRecords();

    ASSERT_TRUE(Request(
        RequestType::WriteList,
        CParameterListBuilder().AddParameter(Param::CmdConfig, L"").AddParameter(Param::CmdConfig, L"0").GetXml()));
    Settle();
    EXPECT_THAT(Carried(Param::CmdConfig), ElementsAre(kCalibrating, kCalibrating));
    EXPECT_EQ(device.Get(Param::CmdConfig), kCalibrating);
    EXPECT_EQ(ModelNumber(Param::CmdConfig), kCalibrating);
}

} // namespace
