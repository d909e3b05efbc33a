/*
 * Checks the temperature gauge, its warning limits and the unit captions, with the device online,
 * offline and with an altered language file. The fixture tests set the unit before they show the
 * page, which reads it at that moment. The two standalone tests build their own driver, because
 * one needs it offline and the other must change the texts first. Blinking is judged by reading a
 * pointer's colour over several ticks.
 */
#include "gui/pages/health/CHealth_Positioner_TempHumIds.h"
#include "tests/gui/pages/health/GaugePage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace testing;

class TemperaturePage : public test::GaugePage {};

TEST_F(TemperaturePage, TheTemperatureLimitsFollowTheUnitAndOnlyATemperatureBeyondThemBlinks)
{
    // Code 32 selects °C and 33 °F. The expected numbers are the same temperatures in both: 90 ×
    // 1.8 + 32 = 194 and 80 × 1.8 + 32 = 176.
    for (const auto& [unit, top, high] : {std::tuple{32, 90.0, L"80"}, {33, 194.0, L"176"}}) {
        Device().Set(Param::TEMPERATURE_units, unit);
        Device().Set(Param::TemperatureC, 80); // on the limit in °C, within it in °F
        Show(ViewId::TemperatureHumidity);
        EXPECT_EQ(Scale(IDC_TEMPERATURE_GAUGE).second, top);
        EXPECT_TRUE(widgets::Inspect<widgets::GaugeState>(Item(IDC_TEMPERATURE_GAUGE).Handle())->numbered);
        // -40 is the same temperature in °C and °F, so one expectation serves both rounds.
        EXPECT_EQ(Text(IDC_LOW_WARNING), L"-40");
        EXPECT_EQ(Text(IDC_HIGH_WARNING), high);
        const auto pointers = widgets::InspectAll<widgets::GaugePointerState>(Item(IDC_TEMPERATURE_GAUGE).Handle());
        ASSERT_EQ(pointers.size(), 3u);
        EXPECT_EQ(pointers[1].position, -40);
        EXPECT_TRUE(pointers[1].known && pointers[2].known);
        // A value equal to the limit is not beyond it: at 80 °C the pointer stays green, while the
        // 81 below makes it blink.
        EXPECT_THAT(PointerColours(IDC_TEMPERATURE_GAUGE, 3), Each(Colour::kGreen));
        Show(ViewId::PiezoVoltage); // the unit is read as the page is shown
    }
    Device().Set(Param::TEMPERATURE_units, 32);
    Device().Set(Param::TemperatureC, 81);
    Show(ViewId::TemperatureHumidity);
    Tick(2);
    // The phase in which the blinking is caught is not fixed, so either alternation passes; a
    // steady colour matches neither.
    EXPECT_THAT(PointerColours(IDC_TEMPERATURE_GAUGE, 3),
                AnyOf(ElementsAre(Colour::kRed, Colour::kGreen, Colour::kRed),
                      ElementsAre(Colour::kGreen, Colour::kRed, Colour::kGreen)));
    SavePicture(L"Temperature");
}

// Before the unit is read the page has neither limits nor a temperature to judge, so nothing may look like an alarm.
TEST(TemperaturePageOffline, ShowsNoTemperatureNoLimitsAndNoAlarm)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    driver.Show(ViewId::TemperatureHumidity);
    const HWND gauge = driver.Item(IDC_TEMPERATURE_GAUGE).Handle();
    EXPECT_EQ(driver.Text(IDC_TEMPERATURE_GAUGE), L"") << "the scale shows no value";
    EXPECT_FALSE(widgets::Inspect<widgets::GaugeState>(gauge)->numbered) << "nor numbers that follow an unknown unit";
    std::vector<COLORREF> colours;
    // Blinking changes the colour from one tick to the next, so four readings in a row would
    // reveal it.
    for (int tick = 0; tick < 4; ++tick) {
        driver.Tick();
        colours.push_back(widgets::Inspect<widgets::GaugePointerState>(gauge, 0)->colour);
    }
    EXPECT_THAT(colours, Each(Colour::kGreen)) << "no blinking";
    const auto pointers = widgets::InspectAll<widgets::GaugePointerState>(gauge);
    ASSERT_EQ(pointers.size(), 3u);
    for (const widgets::GaugePointerState& pointer : pointers)
        EXPECT_FALSE(pointer.known) << "drawn as no value";
    for (const int id : {IDC_TEMPERATURE, IDC_TEMPERATURE_UNIT, IDC_LOW_WARNING, IDC_LOW_WARNING_UNIT, IDC_HIGH_WARNING,
                         IDC_HIGH_WARNING_UNIT})
        EXPECT_EQ(driver.Text(id), L"") << id;
    driver.SavePicture(L"TemperatureOffline");
}

// The unit's caption is itself the key of the text that the page shows beside each number. A language that captions
// the unit "degC" shows what it gives for "degC"; nothing stands there before the unit has been read.
TEST(TemperaturePageUnits, ShowTheTextOfTheKeyThatTheUnitNames)
{
    const std::filesystem::path texts = test::InstallFolder() / L"XML" / L"Language.xml";
    std::string content = (std::ostringstream() << std::ifstream(texts, std::ios::binary).rdbuf()).str();
    // The literal is split after \xB0 because a hex escape takes in as many hex digits as follow,
    // and the C of the unit is one. C2 B0 is the degree sign in UTF-8.
    const std::string celsius = "<text key=\"\xC2\xB0"
                                "C\"><locale code=\"en\">\xC2\xB0"
                                "C</locale></text>";
    const std::size_t at = content.find(celsius);
    // Without this stop, a language file that words the entry differently would make replace throw
    // on npos.
    ASSERT_NE(at, std::string::npos);
    // The captions now take two lookups: the key °C gives "degC", and the key "degC" gives "deg.
    // C". A page that stopped after the first would show "degC".
    content.replace(at, celsius.size(),
                    "<text key=\"\xC2\xB0"
                    "C\"><locale code=\"en\">degC</locale></text>"
                    "<text key=\"degC\"><locale code=\"en\">deg. C</locale></text>");
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the driver is built.
    std::ofstream(texts, std::ios::binary) << content;

    test::CPageDriver driver;
    driver.Device().Set(Param::TEMPERATURE_units, 32);
    // Ticks would let the page read the unit, and the empty captions checked next could no longer
    // be seen.
    driver.ShowWithoutTicks(ViewId::TemperatureHumidity);
    constexpr int kUnitCaptions[] = {IDC_TEMPERATURE_UNIT, IDC_LOW_WARNING_UNIT, IDC_HIGH_WARNING_UNIT};
    for (const int id : kUnitCaptions)
        EXPECT_EQ(driver.Text(id), L"") << id;
    // Waits for one caption only; the other two are then checked without a further tick, so they
    // must appear together with it.
    driver.TickUntil([&] { return !driver.Text(IDC_LOW_WARNING).empty(); }, 10);
    for (const int id : kUnitCaptions)
        EXPECT_EQ(driver.Text(id), L"deg. C") << id;
}

TEST_F(TemperaturePage, TheHealthBranchPassesTheUserOnToTheValve)
{
    Show(ViewId::HealthMenu);
    // Nothing is clicked here: the menu view has to move on to the valve's page by itself.
    TickUntil([this] { return CurrentView() == ViewId::ValveHealth; }, 10);
}

} // namespace
