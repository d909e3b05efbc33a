// Two DTMs in one frame, each with its control open on its own positioner: what one page writes or shows belongs to its
// own valve alone. The generic views' side of this is in GenericViewTest.

#include "gui/pages/common/PageIds.h"
#include "gui/pages/configuration/CSetPointPairIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

class TwoControls : public Test {
protected:
    void ShowBoth(ViewId view)
    {
        first.Show(view);
        second.Show(view);
    }

    test::CPageDriver first;
    test::CPageDriver second;
};

TEST_F(TwoControls, APageThatWritesWritesOnlyToItsOwnDevice)
{
    first.Device().Set(Param::PARAMETER_TightShutoffLwr, 1);
    second.Device().Set(Param::PARAMETER_TightShutoffLwr, 1);
    ShowBoth(ViewId::Cutoff);

    second.Type(IDC_LOWER_VALUE, L"3");
    second.Press(IDC_APPLY);
    first.Tick(3);
    EXPECT_THAT(second.Device().Writes(), Contains(Wrote(Param::PARAMETER_TightShutoffLwr, 3)));
    EXPECT_THAT(first.Device().Writes(), IsEmpty());
    EXPECT_EQ(first.Device().Get(Param::PARAMETER_TightShutoffLwr), 1);
    EXPECT_EQ(first.Text(IDC_LOWER_VALUE), L"1") << "the other page shows its own valve's value";

    first.Type(IDC_LOWER_VALUE, L"2");
    first.Press(IDC_APPLY);
    second.Tick(3);
    EXPECT_EQ(first.Device().Get(Param::PARAMETER_TightShutoffLwr), 2);
    EXPECT_EQ(second.Device().Get(Param::PARAMETER_TightShutoffLwr), 3);
    EXPECT_EQ(second.Text(IDC_LOWER_VALUE), L"3");
}

TEST_F(TwoControls, EachDashboardFollowsItsOwnValve)
{
    // With the valve closed at 4 mA and open at 20 mA.
    first.Device().Set(Param::PARAMETER_Loop_Current, 8);   // 25 %
    second.Device().Set(Param::PARAMETER_Loop_Current, 16); // 75 %
    ShowBoth(ViewId::Dashboard);
    const auto bothShow = [&](const wchar_t* atFirst, const wchar_t* atSecond) {
        for (int tick = 0; tick < 60; ++tick) {
            if (first.Text(IDC_POSITION_VALUE) == atFirst && second.Text(IDC_POSITION_VALUE) == atSecond)
                return true;
            first.Tick();
            second.Tick();
        }
        return false;
    };
    EXPECT_TRUE(bothShow(L"25", L"75"));

    // The refresh of one dashboard reaches the other page never, also while both poll.
    first.Device().Set(Param::PARAMETER_Loop_Current, 12); // 50 %
    EXPECT_TRUE(bothShow(L"50", L"75"));
    second.Device().Set(Param::PARAMETER_Loop_Current, 4); // 0 %
    EXPECT_TRUE(bothShow(L"50", L"0"));
    EXPECT_EQ(first.Text(IDC_COMMAND_VALUE), L"50");
    EXPECT_EQ(second.Text(IDC_COMMAND_VALUE), L"0");
    EXPECT_THAT(first.Device().Writes(), IsEmpty());
    EXPECT_THAT(second.Device().Writes(), IsEmpty());
}

} // namespace
