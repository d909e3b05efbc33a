#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "tests/support/pages/CPageDriver.h"

#include <cwchar>
#include <span>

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

// Counts are written in one form on every scale that shows them: in the unit that the scale's largest number reaches,
// the same unit on each of its labels, so that the two pages of cycles and travel read alike.
struct ScaleForm {
    ViewId view;
    std::size_t gauge;
    ParameterId limit; ///< the full warning, whose 110 % ends the scale
    double value;
    const wchar_t* suffix;
    double unit;
};

const ScaleForm kScaleForms[] = {
    {ViewId::PilotRelay, 0, Param::PARAMETER_PRHighEndLimit, 500, L"", 1}, // 0 to 1000 ms
    {ViewId::PilotRelay, 1, Param::PCHighEndLimit, 10000000, L"M", 1e6},
    {ViewId::PilotRelay, 2, Param::PTHighEndLimit, 2000000, L"M", 1e6},
    {ViewId::ValveCycles, 0, Param::VCHighEndLimit, 1000000, L"M", 1e6},
    {ViewId::ValveCycles, 1, Param::VTHighEndLimit, 300000, L"k", 1e3},
};

TEST(LimitEditorOnline, ScalesWriteTheirCountsInOneForm)
{
    test::CPageDriver driver;
    for (const ScaleForm& form : kScaleForms)
        driver.Device().Set(form.limit, form.value);
    for (const ScaleForm& form : kScaleForms) {
        driver.Show(form.view);
        const auto ticks = widgets::InspectAll<widgets::GaugeTickState>(Gauges(driver.Page()).at(form.gauge));
        ASSERT_GE(ticks.size(), 3u) << static_cast<int>(form.view) << " gauge " << form.gauge;
        std::wstring labels;
        for (const widgets::GaugeTickState& tick : ticks)
            labels += std::wstring(tick.label) + L" ";
        SCOPED_TRACE(testing::Message() << static_cast<int>(form.view) << " gauge " << form.gauge << ": " << labels);
        EXPECT_EQ(std::wstring(ticks.front().label), L"0");
        for (const widgets::GaugeTickState& tick : std::span(ticks).subspan(1)) {
            const std::wstring label = tick.label;
            ASSERT_TRUE(label.ends_with(form.suffix)) << label;
            const std::wstring number = label.substr(0, label.size() - std::wcslen(form.suffix));
            EXPECT_NEAR(std::wcstod(number.c_str(), nullptr) * form.unit, tick.value, form.unit / 1000) << label;
        }
        driver.SavePicture(L"ScaleForms" + std::to_wstring(static_cast<int>(form.view)));
    }
}

// A limit written from elsewhere while the page is shown, as the frame writes it.
struct WrittenLimit {
    ViewId view;
    std::size_t gauge;
    ParameterId limit;
    const wchar_t* value;        ///< as the frame writes it and the page shows it
    std::vector<double> markers; ///< where the gauge's limit markers then stand
};

const WrittenLimit kWrittenLimits[] = {
    {ViewId::ValveCycles, 0, Param::VCHighStartLimit, L"7777", {7777, 10000}},
    {ViewId::ValveCycles, 1, Param::VTHighEndLimit, L"20000", {5000, 20000}},
    {ViewId::PilotRelay, 0, Param::PARAMETER_PRHighStartLimit, L"250", {250, 500}},
    {ViewId::PilotRelay, 2, Param::PTHighStartLimit, L"7777", {7777, 10000}},
    {ViewId::FrictionTolerance, 0, Param::FRLowStartLimit, L"30", {30, 50, 10, 100}},
    {ViewId::PositionDeviation, 0, Param::POSA_Toll_Err_Band, L"7.5", {7.5, -7.5}},
    {ViewId::PositionDeviation, 0, Param::POSA_Dev_Time_Frm, L"12.5", {7.5, -7.5}}, // the band of the case before
    {ViewId::TravelAlerts, 0, Param::POSA_Trvl_High_Alert, L"95", {5, 95}},
};

// Every limit that the user has not touched shows what the frame writes while the page is shown, its marker with it,
// as every other field that a page shows from the model does.
TEST(LimitEditorOnline, AnUntouchedLimitShowsWhatTheFrameWrites)
{
    test::CPageDriver driver;
    for (const auto& [id, value] : {std::pair{Param::VCHighStartLimit, 5000.0},
                                    {Param::VCHighEndLimit, 10000},
                                    {Param::VTHighStartLimit, 5000},
                                    {Param::VTHighEndLimit, 10000},
                                    {Param::PTHighStartLimit, 5000},
                                    {Param::PTHighEndLimit, 10000},
                                    {Param::PARAMETER_PRHighStartLimit, 100},
                                    {Param::PARAMETER_PRHighEndLimit, 500},
                                    {Param::FRHighEndLimit, 100},
                                    {Param::FRHighStartLimit, 50},
                                    {Param::FRLowStartLimit, 20},
                                    {Param::FRLowEndLimit, 10},
                                    {Param::POSA_Toll_Err_Band, 5},
                                    {Param::POSA_Dev_Time_Frm, 10},
                                    {Param::POSA_Trvl_Low_Alert, 5},
                                    {Param::POSA_Trvl_High_Alert, 90}})
        driver.Device().Set(id, value);
    for (const WrittenLimit& written : kWrittenLimits) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(written.view) << " limit " << written.limit);
        driver.Show(written.view);
        ASSERT_THAT(driver.ShownTexts(), Not(Contains(std::wstring(written.value))));
        ASSERT_TRUE(driver.Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                       static_cast<long>(RequestType::WriteList),
                                       CParameterListBuilder().AddParameter(written.limit, written.value).GetXml()));
        driver.AwaitDtm();
        ASSERT_EQ(driver.Device().Get(written.limit), std::stod(written.value));
        driver.Tick();
        EXPECT_THAT(driver.ShownTexts(), Contains(std::wstring(written.value)));
        const auto pointers = widgets::InspectAll<widgets::GaugePointerState>(Gauges(driver.Page()).at(written.gauge));
        std::vector<double> markers;
        for (std::size_t marker = 1; marker < pointers.size(); ++marker)
            markers.push_back(pointers[marker].position);
        EXPECT_THAT(markers, Pointwise(DoubleNear(1e-6), written.markers));
        driver.Leave();
    }
}

} // namespace
