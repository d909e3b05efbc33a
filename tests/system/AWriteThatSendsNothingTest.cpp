// A single write, kept or not, of a parameter that no command of its own writes sends nothing to the positioner. It
// fails as a write that the positioner refused: its window hears of the failure before its end, and the model gives
// the window's put back, holding what the positioner holds, also where the write is dropped before its turn or comes
// to be carried out as the frame takes the channel back.
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <ostream>

namespace {

using namespace testing;
using testbed::EventKind;

/// Where the write meets its end.
enum class End {
    OnItsTurn,    ///< the worker carries it out
    Dropped,      ///< the window drops the single writes that wait
    AtTheRelease, ///< it waits as the frame takes the channel back, which keeps a kept write and carries it out
};
constexpr const char* kEndNames[] = {"OnItsTurn", "Dropped", "AtTheRelease"};

struct Case {
    const char* name;
    RequestType type;
    ParameterId id;
    const wchar_t* put;
    double positioners;
    End end;
    bool writable = false; ///< a parameter of a command of its own, whose write the positioner takes
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name << " " << kEndNames[static_cast<int>(row.end)];
}

class AWriteThatSendsNothing : public ConnectedDtm, public WithParamInterface<Case> {
protected:
    /// Whether any exchange wrote the parameter, by whatever command.
    bool WasWritten(ParameterId id) const
    {
        return std::ranges::count(device.Writes(), id, &testbed::VariableWrite::id) > 0;
    }
};

TEST_P(AWriteThatSendsNothing, FailsAndLeavesTheModelAsThePositionerHasIt)
{
    const Case& row = GetParam();
    GoOnline();
    device.Set(row.id, row.positioners);
    ASSERT_TRUE(RequestRead({row.id}));
    Settle();
    ASSERT_EQ(ModelNumber(row.id), row.positioners);
    ClearRecords();

    HoldWorker();
    Put(row.id, row.put);
    const RequestNumber write = Numbered(row.type, std::to_wstring(row.id));
    switch (row.end) {
    case End::OnItsTurn:
        ReleaseWorker();
        Settle();
        break;
    case End::Dropped:
        ASSERT_TRUE(Request(RequestType::DropQueuedWrites));
        ReleaseWorker();
        Settle();
        break;
    case End::AtTheRelease:
        ASSERT_TRUE(frame.Ask(&IDtm::PrepareToReleaseCommunication));
        ReleaseWorker();
        ASSERT_TRUE(frame.WaitFor(EventKind::PreparedToReleaseCommunication));
        ASSERT_TRUE(frame.Ask(&IDtm::ReleaseCommunication));
        ReceiveNotifications();
        break;
    }

    if (row.writable) {
        EXPECT_THAT(Ends({write}), ElementsAre(Told(Notification::RequestEnded, write)));
        EXPECT_EQ(device.Get(row.id), std::stod(row.put));
        EXPECT_EQ(ModelNumber(row.id), std::stod(row.put));
        return;
    }
    EXPECT_THAT(Ends({write}),
                ElementsAre(Told(Notification::RequestFailed, write), Told(Notification::RequestEnded, write)));
    EXPECT_FALSE(WasWritten(row.id));
    EXPECT_EQ(device.Get(row.id), row.positioners);
    EXPECT_EQ(ModelNumber(row.id), row.positioners) << "the put is given back";
}

// The digital command goes with the command source's command, the low alert with the high alert's; the high alert,
// whose own command it is, shows what the same staging gives a write that goes.
INSTANTIATE_TEST_SUITE_P(
    Writes, AWriteThatSendsNothing,
    Values(
        Case{"DigitalCommand", RequestType::WriteParameter, Param::PARAMETER_CmdPctDigital, L"55", 80, End::OnItsTurn},
        Case{"DigitalCommand", RequestType::WriteParameter, Param::PARAMETER_CmdPctDigital, L"55", 80, End::Dropped},
        Case{"LowAlert", RequestType::WriteParameter, Param::POSA_Trvl_Low_Alert, L"7", -5, End::OnItsTurn},
        Case{"KeptDigitalCommand", RequestType::KeptWriteParameter, Param::PARAMETER_CmdPctDigital, L"55", 80,
             End::OnItsTurn},
        Case{"KeptLowAlert", RequestType::KeptWriteParameter, Param::POSA_Trvl_Low_Alert, L"7", -5, End::OnItsTurn},
        Case{"KeptLowAlert", RequestType::KeptWriteParameter, Param::POSA_Trvl_Low_Alert, L"7", -5, End::AtTheRelease},
        Case{"HighAlert", RequestType::WriteParameter, Param::POSA_Trvl_High_Alert, L"93", 95, End::OnItsTurn, true},
        Case{"KeptHighAlert", RequestType::KeptWriteParameter, Param::POSA_Trvl_High_Alert, L"93", 95,
             End::AtTheRelease, true}),
    [](const TestParamInfo<Case>& info) {
        return std::string(info.param.name) + kEndNames[static_cast<int>(info.param.end)];
    });

} // namespace
