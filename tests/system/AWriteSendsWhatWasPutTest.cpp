// A write whose values are left to the model sends what the model held when it was asked for: nothing that is put or
// put back while it waits in the queue, by another window or by a write that fails before it, changes what it sends,
// and what the DTM counts as given by it is what it sent.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWriteKind.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;

class AWriteSendsWhatWasPut : public ConnectedDtm {
protected:
    void Put(ParameterId id, const std::wstring& value)
    {
        com::Bstr answer;
        ASSERT_EQ(
            frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, id, com::Bstr(value), answer.Out()),
            S_OK);
        ASSERT_EQ(answer.Str(), L"");
    }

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

    std::vector<OwedWrite> Kept()
    {
        com::Variant document;
        com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
        return OwedWrite::Read(document.Str());
    }
};

// The command input calibration's page leaves: the write that puts the input back in service is handed and fails on
// its way, while the page's Abort puts the input back in service and sends a list without its value. The list sends
// what the Abort put, and once the positioner has taken it nothing is owed.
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

    EXPECT_THAT(Carried(Param::CmdConfig), ElementsAre(kInService, kInService)) << "the owed write, then the list";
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

} // namespace
