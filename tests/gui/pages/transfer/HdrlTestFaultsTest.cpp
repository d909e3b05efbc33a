// The HDRL test cut off at each kind of its steps: by a broken connection, a silent positioner, or the frame letting go
// of the DTM with the channel still up.
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;
using test::Cut;
using test::OperationStep;
using testbed::Button;

// The commands by which the steps are known.
constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;

constexpr double kAnalog = 0;
constexpr double kOriginalCommand = 37.25;

class HdrlTestFaults : public TestWithParam<test::FaultCase>, public test::CPageDriver {
protected:
    HdrlTestFaults()
    {
        Device().Valve().properties.lagSeconds = 0.1;
        Device().Write(Param::PARAMETER_CmdPctDigital, kOriginalCommand);
    }

    const OperationStep& Step() const { return std::get<0>(GetParam()); }
    Cut TheCut() const { return std::get<1>(GetParam()); }

    void Open()
    {
        test::ShowAgain(*this, ViewId::HdrlTest);
        TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    }

    void StartRun()
    {
        Type(IDC_SETTLING_TIME, L"2");
        Answer(Button::Yes);
        Click(IDC_HDRL_START);
    }

    /// The stop's step needs a run to stop.
    void Start()
    {
        StartRun();
        if (Step().name == std::string_view("writing back on stop")) {
            TickUntil([&] { return IsEnabled(IDC_HDRL_STOP); });
            Click(IDC_HDRL_STOP);
        }
    }

    void ExpectOriginalsBack()
    {
        EXPECT_EQ(Device().Get(Param::ControlEnable), kAnalog);
        EXPECT_DOUBLE_EQ(Device().Get(Param::PARAMETER_CmdPctDigital), kOriginalCommand);
    }
};

TEST_P(HdrlTestFaults, ReportNothingFalseAndGiveThePositionerItsCommandBack)
{
    Open();
    test::Strike(
        *this, Step(), TheCut(), [this] { Start(); }, [this] { EXPECT_EQ(Text(IDC_HD_AVERAGE), L""); });
    if (test::IsRelease(TheCut()))
        return ExpectOriginalsBack();
    EXPECT_EQ(Text(IDC_HD_AVERAGE), L"");
    EXPECT_EQ(Text(IDC_LINEARITY_ERROR), L"");
    EXPECT_TRUE(IsNavigationShown());

    // Leaving gives the positioner its command back once the connection is there again, and the next run completes.
    Device().ClearFaults();
    Leave();
    Open();
    ExpectOriginalsBack();
    Device().ClearRecords();
    StartRun();
    TickUntil([&] { return IsEnabled(IDC_HDRL_START); });
    EXPECT_NE(Text(IDC_HD_AVERAGE), L"");
    ExpectOriginalsBack();
}

INSTANTIATE_TEST_SUITE_P(Steps, HdrlTestFaults,
                         Combine(Values(OperationStep{"into digital command", kWriteList},
                                        OperationStep{"moving the valve", kWriteList, 3},
                                        OperationStep{"reading the position", kReadList, 4},
                                        OperationStep{"writing back on stop", kWriteList, 1}),
                                 ValuesIn(test::kEveryCut)),
                         test::NameOfCase);

} // namespace
