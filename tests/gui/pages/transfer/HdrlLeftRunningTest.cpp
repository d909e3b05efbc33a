// The HDRL test left while it runs, and the write that gives the positioner back its command source and command lost
// with the connection: the positioner gets them once the DTM is connected again, and where the user could not know
// that, the user has been told, once, that the valve may still be under the test's command.
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "tests/support/pages/HdrlRun.h"
#include "tests/support/pages/LostLeave.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;
using testbed::Button;

constexpr double kAnalog = 0;
constexpr double kOriginalCommand = 37.25;
constexpr wchar_t kStillOn[] = L"HDRL_STILL_ON";

class HdrlLeftRunningBase : public test::CPageDriver {
protected:
    HdrlLeftRunningBase()
    {
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
    }

    std::size_t CommandsWritten() { return test::HdrlCommandsWritten(*this); }
    /// The positioner's own variables, not what the DTM holds of them.
    bool HasItsOriginals()
    {
        return Device().Get(Param::ControlEnable) == kAnalog &&
               Device().Get(Param::PARAMETER_CmdPctDigital) == kOriginalCommand;
    }
};

class HdrlLeftRunning : public TestWithParam<test::LostLeaveCase>, public HdrlLeftRunningBase {};

TEST_P(HdrlLeftRunning, GetsItsOriginalsBackOnceConnectedAgainOrTheUserIsTold)
{
    const auto& [sequence, connects] = GetParam();
    test::StartHdrlRun(*this);
    test::LoseTheLeave(*this, sequence, connects);
    EXPECT_EQ(HasItsOriginals(), connects);
    // Once, where the user would otherwise not know: nothing that may stay on goes unsaid.
    EXPECT_EQ(test::TimesTold(*this, kStillOn), test::IsToldOf(sequence, connects) ? 1 : 0);
    const long told = test::TimesTold(*this, kStillOn);

    if (connects) {
        // Taken, the matter has ended: nothing goes out again with the next connection.
        Device().ClearRecords();
        test::ConnectAgain(*this);
        EXPECT_EQ(CommandsWritten(), 0u);
        EXPECT_TRUE(HasItsOriginals());
    }

    // The next visit, once connected, finds the originals back and takes them for its own run, which gives them back.
    Channel().script.failConnects = false;
    test::StartHdrlRun(*this);
    Click(IDC_HDRL_STOP);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    EXPECT_TRUE(HasItsOriginals());
    EXPECT_EQ(test::TimesTold(*this, kStillOn), told);
}

INSTANTIATE_TEST_SUITE_P(Sequences, HdrlLeftRunning, test::EveryLostLeave(), test::NameOfLostLeave);

class HdrlLeftRefused : public Test, public HdrlLeftRunningBase {};

// With the connection up nothing sends the refused write again, and the page comes back to a positioner that still
// has the run's last command: it gives the originals first, and never takes those for them.
TEST_F(HdrlLeftRefused, TheNextVisitGivesTheOriginalsBackFirst)
{
    test::StartHdrlRun(*this);
    test::LeaveRefused(*this);
    ASSERT_FALSE(HasItsOriginals());
    test::ShowAgain(*this, ViewId::HdrlTest);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    EXPECT_TRUE(HasItsOriginals());

    test::StartHdrlRun(*this);
    Click(IDC_HDRL_STOP);
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    EXPECT_TRUE(HasItsOriginals());
}

} // namespace
