// A signature test cut off at each kind of its steps: by a broken connection, a silent positioner, or the frame letting
// go of the DTM with the channel still up. The ramp test stands for the step and partial stroke tests, which share its
// run; the partial stroke test adds the read of the positioner's judgement.
#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "testbed/positioner/CSignatureTests.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;
using test::Cut;
using test::OperationStep;
using testbed::Button;

// The commands by which the steps are known.
constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;
constexpr unsigned kReadSamples = 214;

class SignatureTestFaults : public TestWithParam<test::FaultCase>, public test::CPageDriver {
protected:
    const OperationStep& Step() const { return std::get<0>(GetParam()); }
    Cut TheCut() const { return std::get<1>(GetParam()); }
    testbed::CSignatureTests& Tests() { return Device().Behaviour<testbed::CSignatureTests>(); }

    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::RampTest);
    }

    void StartTest()
    {
        Type(IDC_START_POSITION, L"10");
        Type(IDC_STOP_POSITION, L"90");
        Type(IDC_HOLD_TIME, L"1");
        Type(IDC_RAMP_TIME, L"2");
        Answer(Button::Yes);
        Click(IDC_START);
    }

    /// The stop's step needs a test to stop.
    void Start()
    {
        StartTest();
        if (Step().name == std::string_view("stopping the test")) {
            TickUntil([this] { return IsEnabled(IDC_STOP) && Tests().IsRunning(); });
            Click(IDC_STOP);
        }
    }

    std::wstring Status() const { return Text(IDC_TEST_STATUS); }
};

TEST_P(SignatureTestFaults, ReportNothingFalseAndLeaveNoTestRunning)
{
    Open();
    test::Strike(
        *this, Step(), TheCut(), [this] { Start(); }, [this] { EXPECT_NE(Status(), TextOf(L"M58TEST_COMPLETE")); });
    if (test::IsRelease(TheCut())) {
        if (Step().name == std::string_view("waiting for the test")) {
            EXPECT_THAT(Device().Writes(), Contains(test::Wrote(Param::SignatureConfig, 34)));
        }
        EXPECT_FALSE(Tests().IsRunning());
        EXPECT_FALSE(Device().TargetOverride().has_value());
        return;
    }
    EXPECT_NE(Status(), TextOf(L"M58TEST_COMPLETE"));
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_FALSE(IsEnabled(IDC_SAVE));

    // Leaving the page lets a test run to its end; once the connection is back, the page runs the next.
    Device().ClearFaults();
    Leave();
    for (int ticks = 0; Tests().IsRunning(); ++ticks) {
        ASSERT_LT(ticks, test::kTicksToAStep);
        Device().Advance(std::chrono::milliseconds(500));
    }
    test::ShowAgain(*this, ViewId::RampTest);
    TickUntil([this] { return IsEnabled(IDC_START); });
    // The page that the user comes back to holds no run to save.
    EXPECT_FALSE(IsEnabled(IDC_SAVE));
    StartTest();
    // One case runs the next test whole; the others, to save their time, stop it once it runs.
    if (TheCut() == Cut::Connection && Step().command == kReadSamples) {
        TickUntil([this] { return Status() == TextOf(L"M58TEST_COMPLETE"); });
        EXPECT_THAT(Points(IDC_PLOT, L"Position"), Not(IsEmpty()));
    } else {
        TickUntil([this] { return IsEnabled(IDC_STOP) && Tests().IsRunning(); });
        Click(IDC_STOP);
        TickUntil([this] { return Status() == TextOf(L"STATUSABORTED"); });
    }
    EXPECT_FALSE(Tests().IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Steps, SignatureTestFaults,
                         Combine(Values(OperationStep{"choosing the slot", kWriteList},
                                        OperationStep{"into test mode", kWriteList, 1},
                                        OperationStep{"waiting for the test", kReadList, 3},
                                        OperationStep{"choosing the direction", kWriteList, 2},
                                        OperationStep{"reading the samples", kReadSamples, 20},
                                        OperationStep{"stopping the test", kWriteList, 2}),
                                 ValuesIn(test::kEveryCut)),
                         test::NameOfCase);

class PartialStrokeFaults : public TestWithParam<test::FaultCase>, public test::CPageDriver {
protected:
    const OperationStep& Step() const { return std::get<0>(GetParam()); }
    testbed::CSignatureTests& Tests() { return Device().Behaviour<testbed::CSignatureTests>(); }

    void StartTest()
    {
        Type(IDC_START_POSITION, L"20");
        Type(IDC_STOP_POSITION, L"40");
        Type(IDC_TIME_LIMIT, L"10");
        Type(IDC_HOLD_TIME, L"2");
        Type(IDC_PST_RAMP_TIME, L"1");
        Answer(Button::Yes);
        Click(IDC_START);
    }
};

// A cut takes the page with it. The one that the user comes back to has read no judgement, so it shows none and saves
// none: a file of it would hold the defaults as the test's settings and results.
TEST_P(PartialStrokeFaults, ShowAndSaveNoJudgementThatThePositionerDidNotGive)
{
    ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    AwaitDtm();
    Show(ViewId::PartialStrokeTest);
    StartTest();
    TickUntil([this] { return IsEnabled(IDC_START) && Text(IDC_TEST_STATUS) == TextOf(L"M58TEST_COMPLETE"); });
    const std::wstring passed = Text(IDC_PST_RESULT);
    ASSERT_FALSE(passed.empty());

    test::Strike(*this, Step(), std::get<1>(GetParam()), [this] { StartTest(); });
    Device().ClearFaults();
    Leave();
    for (int ticks = 0; Tests().IsRunning(); ++ticks) {
        ASSERT_LT(ticks, test::kTicksToAStep);
        Device().Advance(std::chrono::milliseconds(500));
    }
    test::ShowAgain(*this, ViewId::PartialStrokeTest);
    TickUntil([this] { return IsEnabled(IDC_START); });
    EXPECT_EQ(Text(IDC_PST_RESULT), L"");
    EXPECT_FALSE(IsEnabled(IDC_SAVE));

    // The judgement comes with the run read back from the positioner, which is then the page's to save.
    Press(IDC_RETRIEVE_LAST);
    EXPECT_EQ(Text(IDC_PST_RESULT), passed);
    EXPECT_TRUE(IsEnabled(IDC_SAVE));
}

// A run first writes its slot, and last reads the positioner's judgement, after 13 polls.
INSTANTIATE_TEST_SUITE_P(Steps, PartialStrokeFaults,
                         Combine(Values(OperationStep{"choosing the slot", kWriteList},
                                        OperationStep{"reading the results", kReadList, 13}),
                                 Values(Cut::Connection, Cut::LostAnswer, Cut::Silence)),
                         test::NameOfCase);

} // namespace
