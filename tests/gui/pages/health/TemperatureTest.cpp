#include "gui/pages/health/CHealth_Positioner_TempHumIds.h"
#include "tests/gui/pages/health/GaugePage.h"

namespace {

using namespace testing;

class TemperaturePage : public test::GaugePage {};

TEST_F(TemperaturePage, TheTemperatureLimitsFollowTheUnitAndOnlyATemperatureBeyondThemBlinks)
{
    for (const auto& [unit, top, high] : {std::tuple{32, 90.0, L"80"}, {33, 194.0, L"176"}}) {
        Device().Set(Param::TEMPERATURE_units, unit);
        Device().Set(Param::TemperatureC, 80); // on the limit in °C, within it in °F
        Show(ViewId::TemperatureHumidity);
        EXPECT_EQ(Scale(IDC_TEMPERATURE_GAUGE).second, top);
        EXPECT_EQ(Text(IDC_LOW_WARNING), L"-40");
        EXPECT_EQ(Text(IDC_HIGH_WARNING), high);
        EXPECT_THAT(PointerColours(IDC_TEMPERATURE_GAUGE, 3), Each(Colour::kGreen));
        Show(ViewId::PiezoVoltage); // the unit is read as the page is shown
    }
    Device().Set(Param::TEMPERATURE_units, 32);
    Device().Set(Param::TemperatureC, 81);
    Show(ViewId::TemperatureHumidity);
    Tick(2);
    EXPECT_THAT(PointerColours(IDC_TEMPERATURE_GAUGE, 3),
                AnyOf(ElementsAre(Colour::kRed, Colour::kGreen, Colour::kRed),
                      ElementsAre(Colour::kGreen, Colour::kRed, Colour::kGreen)));
    SavePicture(L"Temperature");
}

TEST_F(TemperaturePage, TheHealthBranchPassesTheUserOnToTheValve)
{
    Show(ViewId::HealthMenu);
    TickUntil([this] { return CurrentView() == ViewId::ValveHealth; }, 10);
}

} // namespace
