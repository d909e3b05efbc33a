/*
 * Checks that the piezo voltage is shown rounded, beside four limits that the test never sets and
 * on a scale from -24 to 24.
 */
#include "gui/pages/health/CHealth_Positioner_PiezoIds.h"
#include "tests/gui/pages/health/GaugePage.h"

namespace {

using namespace testing;

class PiezoVoltagePage : public test::GaugePage {};

TEST_F(PiezoVoltagePage, ThePiezoVoltageIsShownAgainstTheFixedLimits)
{
    // Two decimals show the rounding: 2.06 must read "2.1", not "2.0".
    Device().Set(Param::PARAMETER_PzVolts, 2.06);
    Show(ViewId::PiezoVoltage);
    Tick(2);
    EXPECT_EQ(Text(IDC_PIEZO), L"2.1");
    EXPECT_THAT((std::vector{Text(IDC_LOW_ALARM), Text(IDC_LOW_WARNING), Text(IDC_HIGH_WARNING), Text(IDC_HIGH_ALARM)}),
                ElementsAre(L"-8", L"2", L"20", L"22.75"));
    EXPECT_EQ(Scale(IDC_PIEZO_GAUGE), std::pair(-24.0, 24.0));
    SavePicture(L"PiezoVoltage");
}

} // namespace
