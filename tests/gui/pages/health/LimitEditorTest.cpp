#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

struct GaugeStart {
    double minimum;
    double maximum;
    std::vector<double> markers; ///< pointers 1, 2 ...
};

struct LimitPage {
    ViewId view;
    std::vector<GaugeStart> gauges; ///< in the order of the page's gauges
};

// Where each page's markers stand, and what its scale spans, before any limit has been read.
const LimitPage kPages[] = {
    {ViewId::PilotRelay, {{0, 1000, {50, 50}}, {0, 400000000, {50, 50}}, {0, 400000000, {50, 50}}}},
    {ViewId::ValveCycles, {{0, 4294967295, {50, 100}}, {0, 4294967295, {50, 100}}}},
    {ViewId::FrictionTolerance, {{0, 550, {50, 100, 10, 20}}}},
    {ViewId::PositionDeviation, {{-100, 100, {0, 0}}}},
    {ViewId::TravelAlerts, {{-10, 110, {0, 0}}}},
};

std::vector<HWND> Gauges(const win::CWindow& page)
{
    std::vector<HWND> gauges;
    EnumChildWindows(
        page.Handle(),
        [](HWND child, LPARAM found) {
            if (widgets::Inspect<widgets::GaugeState>(child))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&gauges));
    return gauges;
}

// Offline nothing is read: every marker waits at its place, drawn as holding no value, and no value bar stands.
TEST(LimitEditorOffline, MarkersWaitWhereThePageSetsThemAndShowNoValue)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    for (const LimitPage& page : kPages) {
        driver.Show(page.view);
        const std::vector<HWND> gauges = Gauges(driver.Page());
        ASSERT_EQ(gauges.size(), page.gauges.size()) << static_cast<int>(page.view);
        for (std::size_t g = 0; g < gauges.size(); ++g) {
            const GaugeStart& start = page.gauges[g];
            const auto scale = widgets::Inspect<widgets::GaugeState>(gauges[g]).value();
            EXPECT_EQ(std::pair(scale.minimum, scale.maximum), std::pair(start.minimum, start.maximum))
                << static_cast<int>(page.view) << " gauge " << g;
            EXPECT_FALSE(scale.takesInput) << "an unknown limit cannot be dragged";
            EXPECT_FALSE(scale.numbered) << "a scale that waits for its limits shows no numbers: "
                                         << static_cast<int>(page.view) << " gauge " << g;
            const auto pointers = widgets::InspectAll<widgets::GaugePointerState>(gauges[g]);
            ASSERT_EQ(pointers.size(), start.markers.size() + 1);
            EXPECT_FALSE(pointers[0].known) << "no value";
            for (std::size_t m = 0; m < start.markers.size(); ++m) {
                EXPECT_EQ(pointers[m + 1].position, start.markers[m]) << static_cast<int>(page.view) << " " << m;
                EXPECT_FALSE(pointers[m + 1].known);
            }
        }
        driver.SavePicture(L"LimitsOffline" + std::to_wstring(static_cast<int>(page.view)));
    }
}

// A scale that the read limits set, as the Parts work it out from them.
struct ReadScale {
    ViewId view;
    std::size_t gauge;
    ParameterId limit;
    double value;
    double minimum;
    double maximum;
};

const ReadScale kReadScales[] = {
    {ViewId::PilotRelay, 1, Param::PCHighEndLimit, 1000000, 0, 1100000},    // 110 % of the full warning
    {ViewId::ValveCycles, 0, Param::VCHighEndLimit, 2000000, 0, 2200000},   // 110 % of the full warning
    {ViewId::FrictionTolerance, 0, Param::FRHighEndLimit, 400, 0, 420},     // 105 % of the high alarm
    {ViewId::PositionDeviation, 0, Param::POSA_Toll_Err_Band, 20, -22, 22}, // 110 % of the band, both ways
};

// Online each marker shows its limit once it has been read, and the scale its numbers, which are those of the limits.
TEST(LimitEditorOnline, MarkersAndScaleShowTheLimitsOnceRead)
{
    test::CPageDriver driver;
    for (const ReadScale& read : kReadScales)
        driver.Device().Set(read.limit, read.value);
    for (const LimitPage& page : kPages) {
        driver.Show(page.view);
        for (const HWND gauge : Gauges(driver.Page())) {
            EXPECT_TRUE(widgets::Inspect<widgets::GaugeState>(gauge)->numbered) << static_cast<int>(page.view);
            const auto pointers = widgets::InspectAll<widgets::GaugePointerState>(gauge);
            for (std::size_t marker = 1; marker < pointers.size(); ++marker)
                EXPECT_TRUE(pointers[marker].known) << static_cast<int>(page.view) << " " << marker;
        }
    }
    for (const ReadScale& read : kReadScales) {
        driver.Show(read.view);
        const auto scale = widgets::Inspect<widgets::GaugeState>(Gauges(driver.Page()).at(read.gauge)).value();
        EXPECT_NEAR(scale.minimum, read.minimum, 1e-6) << static_cast<int>(read.view);
        EXPECT_NEAR(scale.maximum, read.maximum, 1e-6) << static_cast<int>(read.view);
        EXPECT_TRUE(scale.numbered);
    }
    driver.Show(ViewId::PilotRelay);
    const auto cycles = widgets::InspectAll<widgets::GaugePointerState>(Gauges(driver.Page())[1]);
    EXPECT_EQ(cycles[2].position, 1000000);
}

} // namespace
