// A log cut off while it reads its samples: by a broken connection, a silent positioner, or the frame letting go of
// the DTM with the channel still up.
#include "gui/pages/diagnostics/CDataLoggerIds.h"
#include "tests/support/pages/OperationFaults.h"

namespace {

using namespace testing;
using test::Cut;
using test::OperationStep;

constexpr unsigned kReadList = 200;

class DataLoggerFaults : public TestWithParam<test::FaultCase>, public test::CPageDriver {
protected:
    std::size_t Samples() const { return Points(IDC_LOG_PLOT, L"Position").size(); }
};

TEST_P(DataLoggerFaults, EndTheLogKeepingWhatWasReadAndLogAgainOnceTheConnectionIsBack)
{
    const auto& [step, cut] = GetParam();
    Show(ViewId::DataLogger);
    test::Strike(*this, step, cut, [this] {
        Type(IDC_DURATION, L"1");
        Click(IDC_LOG_START);
    });
    if (test::IsRelease(cut))
        return;
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_FALSE(IsEnabled(IDC_LOG_STOP));
    // What was read before the cut stays, and nothing is added to it.
    const std::size_t kept = Samples();
    EXPECT_GE(kept, 1u);
    for (int ticks = 0; ticks < 4; ++ticks) {
        TickWithoutWaiting();
        AwaitDtm();
    }
    EXPECT_EQ(Samples(), kept);

    Device().ClearFaults();
    Leave();
    test::ShowAgain(*this, ViewId::DataLogger);
    Type(IDC_DURATION, L"1");
    Click(IDC_LOG_START);
    Tick();
    TickUntil([&] { return IsEnabled(IDC_LOG_START); });
    // A one-minute log at the 2 s interval reads 29 times.
    EXPECT_EQ(Samples(), 29u);
}

INSTANTIATE_TEST_SUITE_P(Steps, DataLoggerFaults,
                         Combine(Values(OperationStep{"reading a sample", kReadList, 4}),
                                 Values(Cut::Connection, Cut::Silence, Cut::Release, Cut::ReleaseUnderPage)),
                         test::NameOfCase);

} // namespace
