// The HDRL run's originals are owed to the positioner, and the user writes over them: on the dashboard, through the
// frame, or with a download of the data set. What the positioner took of the user's write is the user's choice, also
// the values that a command carries besides the one asked for, and no later connection, closing or release puts the
// originals back over it. What it did not take leaves the originals owed.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/DataSet.h"
#include "tests/support/pages/HdrlRun.h"
#include "tests/support/pages/LostLeave.h"

namespace {

using namespace testing;

constexpr double kAnalog = 0;
constexpr double kDigital = 1;
/// The command before the run, which the run owes back.
constexpr double kOriginalCommand = 42.5;
/// The data set's command, which a download writes with the command source.
constexpr double kDownloadedCommand = 30;

class UsersWriteOverOwed : public test::CPageDriver {
protected:
    explicit UsersWriteOverOwed(double source = kAnalog)
    {
        Device().Write(Param::ControlEnable, source);
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
        AwaitDtm();
    }

    /// The run holds the valve; its page is left with the write that puts it back refused, and the retry declined.
    void OweTheOriginals()
    {
        test::StartHdrlRun(*this);
        test::LeaveRefused(*this);
        ASSERT_NE(Device().Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
    }

    void ExpectValve(double source, double command, const char* when)
    {
        EXPECT_EQ(Device().Get(Param::ControlEnable), source) << when;
        EXPECT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), command) << when;
    }

    /// What the user's write leaves owed goes out once it has ended, behind what was queued meanwhile.
    void AwaitValve(double source, double command)
    {
        EXPECT_TRUE(testbed::PumpUntil([&] {
            return Device().Get(Param::ControlEnable) == source &&
                   Device().Get(Param::PARAMETER_CmdPctDigital) == command;
        }));
        AwaitDtm();
        ExpectValve(source, command, "after the user's write");
    }

    /// The next connection, then a release of the channel.
    void ExpectValveStays(double source, double command)
    {
        test::ConnectAgain(*this);
        ExpectValve(source, command, "after the next connection");
        Leave();
        ASSERT_TRUE(Frame().Disconnect());
        ExpectValve(source, command, "after the release");
    }

    void SetInTheDataSet(ParameterId id, const std::wstring& value) { test::SetInTheDataSet(*this, id, value); }

    /// A data set that commands the valve digitally, as the positioner was before the run.
    void DigitalDataSet()
    {
        SetInTheDataSet(Param::ControlEnable, L"1");
        SetInTheDataSet(Param::PARAMETER_CmdPctDigital, L"30");
    }
};

// The user commands the valve on the dashboard: the command before the run, typed again, is as much the user's choice
// as any other, and the command source stays as the user commanded under it.
class OnTheDashboard : public TestWithParam<const wchar_t*>, public UsersWriteOverOwed {};

TEST_P(OnTheDashboard, TheUsersCommandStaysWhateverNumberIsTyped)
{
    const std::wstring typed = GetParam();
    const double command = std::stod(typed);
    OweTheOriginals();
    Show(ViewId::Dashboard);
    Type(IDC_DIGITAL_COMMAND, typed);
    Press(IDC_APPLY);
    ASSERT_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), command);
    ExpectValveStays(kDigital, command);
}

INSTANTIATE_TEST_SUITE_P(Typed, OnTheDashboard, Values(L"55", L"42.5"), [](const TestParamInfo<const wchar_t*>& info) {
    return info.index == 0 ? "Another" : "TheOriginal";
});

// The run began on a positioner that the data set commands digitally already: the download's command source equals the
// owed one, and its command, which command 133 writes with it, is the newer choice.
class ADownloadOverOwed : public TestWithParam<bool>, public UsersWriteOverOwed {
protected:
    ADownloadOverOwed() : UsersWriteOverOwed(kDigital) {}
};

TEST_P(ADownloadOverOwed, TheDownloadedCommandStays)
{
    const bool closed = GetParam();
    OweTheOriginals();
    DigitalDataSet();
    ASSERT_TRUE(Frame().Download());
    AwaitDtm();
    ExpectValve(kDigital, kDownloadedCommand, "after the download");

    if (closed) {
        // Closing the window sends again what is owed.
        Host().Close();
        AwaitDtm();
        ExpectValve(kDigital, kDownloadedCommand, "after the window's closing");
        ASSERT_TRUE(Frame().Disconnect());
        ExpectValve(kDigital, kDownloadedCommand, "after the release");
        return;
    }
    ExpectValveStays(kDigital, kDownloadedCommand);
}

INSTANTIATE_TEST_SUITE_P(Then, ADownloadOverOwed, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Closed" : "Connected"; });

// The user sets only the command source: the run's command is no choice of the user's, and the owed command goes out
// with whichever source the user set, on the dashboard or through the frame's list of the source alone.
enum class SourceSetter { Dashboard, FramesList };

class TheSourceAloneOverOwed : public TestWithParam<SourceSetter>, public UsersWriteOverOwed {};

TEST_P(TheSourceAloneOverOwed, LeavesTheOriginalCommandOwedWhichGoesOut)
{
    const bool dashboard = GetParam() == SourceSetter::Dashboard;
    OweTheOriginals();
    // The run left the valve digital: the dashboard switches it back to analog, the frame writes digital again.
    const double source = dashboard ? kAnalog : kDigital;
    if (dashboard) {
        Show(ViewId::Dashboard);
        // The switch is offered once the page has read the valve's analog command.
        TickUntil([&] { return IsEnabled(IDC_SOURCE_SWITCH); }, 4);
        Answer(testbed::Button::Yes);
        // The analog position is the switch's upper one.
        constexpr POINT kAnalogRow{5, 3};
        Drag(IDC_SOURCE_SWITCH, kAnalogRow, kAnalogRow);
        Settle();
        ASSERT_THAT(Dialogs(), Contains(TextOf(L"STATCTRLMODE")));
    } else {
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(RequestType::WriteList),
                                CParameterListBuilder()
                                    .AddParameter(Param::ControlEnable, std::to_wstring(static_cast<int>(source)))
                                    .GetXml()));
    }
    AwaitValve(source, kOriginalCommand);
    ExpectValveStays(source, kOriginalCommand);
}

INSTANTIATE_TEST_SUITE_P(Set, TheSourceAloneOverOwed, Values(SourceSetter::Dashboard, SourceSetter::FramesList),
                         [](const TestParamInfo<SourceSetter>& info) {
                             return info.param == SourceSetter::Dashboard ? "OnTheDashboard" : "ByTheFramesList";
                         });

struct PartlyTaken {
    const char* name;
    /// The command that the positioner answers busy: the second command 201 of a list, or a download's.
    unsigned refused;
    int skip;
    /// Whether the positioner took what it was given for the digital command.
    bool commandTaken;
};

void PrintTo(const PartlyTaken& row, std::ostream* out)
{
    *out << row.name;
}

constexpr unsigned kListWrite = 201;
constexpr unsigned kControlWrite = 133;
constexpr unsigned kCurveWrite = 135;

// A write that stops on the way counts for what the positioner took of it: neither as nothing, so that the originals
// would go out over what it took, nor as all of it, so that they would be dropped for what it did not take.
class PartlyTakenOverOwed : public TestWithParam<PartlyTaken>, public UsersWriteOverOwed {};

TEST_P(PartlyTakenOverOwed, CountsForWhatThePositionerTook)
{
    const PartlyTaken& row = GetParam();
    OweTheOriginals();
    const double runsCommand = Device().Get(Param::PARAMETER_CmdPctDigital);
    Device().ClearRecords();
    Device().Inject({.kind = testbed::FaultKind::ResponseCode,
                     .value = testbed::ResponseCode::kBusy,
                     .command = row.refused,
                     .skip = row.skip});

    double given = kDownloadedCommand;
    if (row.refused == kListWrite) {
        // The digital command, a long tag of 32 bytes and a message of 24 need two commands 201; the command goes
        // with the first or the second.
        given = 55;
        CParameterListBuilder list;
        if (row.commandTaken)
            list.AddParameter(Param::PARAMETER_CmdPctDigital, L"55");
        list.AddParameter(Param::HartLongTag, L"A TAG OF THIRTY-TWO CHARACTERS..").AddParameter(Param::message, L"A");
        if (!row.commandTaken)
            list.AddParameter(Param::PARAMETER_CmdPctDigital, L"55");
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(RequestType::WriteList), list.GetXml()));
    } else {
        DigitalDataSet();
        EXPECT_FALSE(Frame().Download());
    }
    // What the positioner did not take leaves the originals owed, and they go out again at once.
    ASSERT_NE(runsCommand, kOriginalCommand);
    const double source = row.commandTaken ? kDigital : kAnalog;
    const double command = row.commandTaken ? given : kOriginalCommand;
    AwaitValve(source, command);
    if (row.refused == kListWrite) {
        EXPECT_EQ(std::ranges::count(Device().Exchanges(), kListWrite, &testbed::Exchange::command),
                  row.commandTaken ? 2 : 3)
            << "the list's two, and the originals once where they are owed";
    }
    ExpectValveStays(source, command);
}

constexpr PartlyTaken kPartlyTaken[] = {
    {"ListWhoseFirstCommandIsTaken", kListWrite, 1, true},
    {"ListWhoseSecondCommandHasTheCommand", kListWrite, 1, false},
    {"DownloadCutAfterTheCommandSource", kCurveWrite, 0, true},
    {"DownloadCutAtTheCommandSource", kControlWrite, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Writes, PartlyTakenOverOwed, ValuesIn(kPartlyTaken),
                         [](const TestParamInfo<PartlyTaken>& info) { return std::string(info.param.name); });

} // namespace
