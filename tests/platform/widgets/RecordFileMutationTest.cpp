// Damaged record files, made from ones that the plot and the grid saved: each is loaded whole or refused with its
// reason, and a refused one leaves the plot or grid as it was.
#include "platform/widgets/grid/CGridModel.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "tests/platform/widgets/WidgetTest.h"
#include "tests/support/Mutator.h"

#include <cmath>

namespace widgets {
namespace {

std::string AsString(const test::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

test::Bytes AsBytes(const std::string& text)
{
    return test::Bytes(text.begin(), text.end());
}

/// What a model shows, as its own file of it.
std::string Shown(const std::function<void(const std::wstring&)>& save)
{
    const std::wstring path = TempFile(L"shown.txt");
    save(path);
    return ReadBytes(path);
}

/// Each mutant of what `save` wrote is handed to `load`. A refusal is a CWidgetError that names the file, and leaves
/// what the model shows; what is loaded, saved and loaded once more, shows the same.
void ExpectEachMutantLoadedOrRefused(const std::function<void(const std::wstring&)>& save,
                                     const std::function<void(const std::wstring&)>& load, int count)
{
    const std::wstring path = TempFile(L"mutant.rec");
    const std::string sample = Shown(save);
    int loaded = 0;
    test::ForEachRecordFileMutant(AsBytes(sample), count, [&](const test::Bytes& input) {
        const std::string before = Shown(save);
        WriteBytes(path, AsString(input));
        try {
            load(path);
        } catch (const CWidgetError& refusal) {
            EXPECT_THAT(refusal.GetText(), testing::HasSubstr(L"mutant.rec"));
            EXPECT_EQ(Shown(save), before) << "a refused file changed the model";
            return;
        }
        ++loaded;
        const std::string after = Shown(save);
        WriteBytes(path, after);
        load(path);
        EXPECT_EQ(Shown(save), after);
        WriteBytes(path, sample); // back to the sample for the next input
        load(path);
    });
    std::printf("%d of the damaged files were loaded\n", loaded);
}

void FillSample(CPlotModel& plot)
{
    plot.SetTitle(L"Ramp Test \\ tab\t");
    plot.AddYAxis({L"Percent", L"Percent (%)", {-10, 110}, true});
    CPlotChannel& position = plot.AddChannel({L"Position", L"Position", RGB(0, 0, 255), L"Time", L"Percent", 1, true});
    CPlotChannel& settings = plot.AddChannel({L"Settings"});
    for (int i = 0; i < 40; ++i)
        position.AddPoint(0.5 * i, 50 + 40 * std::sin(i / 5.0));
    for (const double value : {0.1, -0.0, 1e300, -HUGE_VAL, std::nan(""), 4294967295.0})
        settings.AddPoint(1, value);
}

} // namespace

TEST(RecordFileMutationLong, PlotDataAreLoadedWholeOrRefused)
{
    CPlotModel plot;
    FillSample(plot);
    ExpectEachMutantLoadedOrRefused([&](const std::wstring& path) { plot.SaveData(path); },
                                    [&](const std::wstring& path) { plot.LoadData(path); }, test::Scaled(200, 10000));
}

TEST(RecordFileMutationLong, PlotPropertiesAreLoadedWholeOrRefused)
{
    CPlotModel plot;
    FillSample(plot);
    ExpectEachMutantLoadedOrRefused([&](const std::wstring& path) { plot.SaveProperties(path); },
                                    [&](const std::wstring& path) { plot.LoadProperties(path); },
                                    test::Scaled(200, 10000));
}

TEST(RecordFileMutationLong, GridsAreLoadedWholeOrRefused)
{
    CGridModel grid;
    grid.SetColumns({{L"Variable"}, {L"Description"}, {L"Value"}, {L"Exact"}});
    grid.AddRow({L"59", L"Command above which the valve opens fully", L"12.3", L"12.34"});
    grid.AddRow({L"228", L"Maker of the actuator.", L"Brindlecombe", L"2"});
    grid.AddRow({L"", L"\\ \t \r\n ü", L"-1e+300", L"nan"});
    ExpectEachMutantLoadedOrRefused([&](const std::wstring& path) { grid.Save(path); },
                                    [&](const std::wstring& path) { grid.Load(path); }, test::Scaled(200, 10000));
}

} // namespace widgets
