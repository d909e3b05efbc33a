/*
 * Saves plots and grids to files, loads them back and compares, down to the bits of a double.
 * Damaged or unsuitable files must be refused with CWidgetError and leave the model, and what its
 * window shows, as it was. For this the tests change the model after saving, so that even a partly
 * applied load would be seen. The grid's handling of shared and added rows is held to the same
 * rule.
 */
#include "platform/widgets/files/RecordFormat.h"
#include "platform/widgets/grid/CGrid.h"
#include "platform/widgets/plot/CPlot.h"
#include "tests/platform/widgets/WidgetTest.h"

#include <commctrl.h>

#include <bit>
#include <cfloat>
#include <clocale>

namespace widgets {
namespace {

// The file cut at every length, with each byte changed in turn, and with a line too many.
void ExpectDamageRefused(const std::wstring& path, const std::function<void()>& load)
{
    const std::string sound = ReadBytes(path);
    std::vector<std::string> damaged{sound + "1\t2\n"};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        damaged.push_back(sound.substr(0, i));
        damaged.push_back(sound);
        // Flips the lowest bit, which turns '1' into '0' or '2' into '3': often still a
        // well-formed file with a wrong value, so checking the form alone would not refuse it.
        damaged.back()[i] ^= 1;
    }
    // The file is left damaged at the end; a caller that wants to load it again must write the
    // sound bytes back.
    for (const std::string& bytes : damaged) {
        WriteBytes(path, bytes);
        EXPECT_THROW(load(), CWidgetError) << bytes;
    }
}

TEST(RecordFile, ChecksumIsTheStandardOne)
{
    // The well-known check value of CRC-32 for "123456789", computed in two pieces to show that a
    // checksum can be continued.
    EXPECT_EQ(ContinueChecksum(ContinueChecksum(0, "1234"), "56789"), 0xCBF43926);
}

TEST(PlotFile, EveryDoubleComesBackByChannelOrder)
{
    // Includes values that text easily loses: negative zero, the smallest denormal, infinity and
    // NaN. They are compared by their bits below, since -0.0 equals 0.0 and NaN does not equal
    // itself.
    const double values[] = {0.1, -0.0, 1 / 3.0, DBL_MAX, DBL_MIN, 5e-324, 4294967295, -INFINITY, NAN};
    CPlotModel saved;
    // Each channel starts with the point (1, 2), hence the "+ 1" in the count and the index below.
    for (const wchar_t* name : {L"First", L"Second", L"Third"})
        saved.AddChannel({name}).AddPoint(1, 2);
    for (const double value : values)
        saved.GetChannel(L"Second").AddPoint(value, -value);
    saved.SaveData(TempFile(L"ü.rmp"));

    CPlotModel narrower;
    narrower.AddChannel({L"Second"});
    // Second in place but with another name: it receives the points of "Second" and keeps its own
    // name, so channels are matched by order.
    const CPlotChannel& loaded = narrower.AddChannel({L"Other"});
    narrower.LoadData(TempFile(L"ü.rmp"));
    EXPECT_EQ(loaded.GetStyle().name, L"Other");
    ASSERT_EQ(loaded.GetPointCount(), std::ssize(values) + 1);
    for (int i = 0; i < std::ssize(values); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded.GetPointX(i + 1)), std::bit_cast<std::uint64_t>(values[i]));

    // This file holds two channels only; loading it into three must empty the third, not leave its
    // old point.
    narrower.SaveData(TempFile(L"ü.rmp"));
    saved.LoadData(TempFile(L"ü.rmp"));
    EXPECT_EQ(saved.GetChannel(L"Third").GetPointCount(), 0);
}

TEST(PlotFile, NumbersKeepTheirPointInADecimalCommaLocale)
{
    const std::string before = setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(setlocale(LC_ALL, "German_Germany.1252"));
    CPlotModel plot;
    CPlotChannel& channel = plot.AddChannel({L"A"});
    channel.AddPoint(0.5, -1234.25);
    const std::wstring path = TempFile(L"komma.rmp");
    plot.SaveData(path);
    // Overwritten, so the values checked below can only come from the file.
    channel.SetPoint(0, {0, 0});
    plot.LoadData(path);
    // Put back before the checks, but after both saving and loading have run under the decimal
    // comma.
    setlocale(LC_ALL, before.c_str());

    EXPECT_THAT(ReadBytes(path), testing::HasSubstr("\n0.5\t-1234.25\n"));
    EXPECT_EQ(channel.GetPoint(0), (DataPoint{0.5, -1234.25}));
}

TEST(PlotFile, DamagedDataAreRefusedAndThePointsStay)
{
    CPlotModel plot;
    CPlotChannel& channel = plot.AddChannel({L"A"});
    channel.AddPoint(1.5, 20);
    const std::wstring path = TempFile(L"run.rmp");
    plot.SaveData(path);
    const std::string sound = ReadBytes(path);
    EXPECT_THAT(sound, testing::StartsWith("plot-data\t1\nchannels\t1\nchannel\tA\t1\n1.5\t20\nend\t"));

    channel.SetPoint(0, {3, 4});
    ExpectDamageRefused(path, [&] { plot.LoadData(path); });
    EXPECT_THROW(plot.LoadData(TempFile(L"missing.rmp")), CWidgetError);
    EXPECT_EQ(channel.GetPoint(0), (DataPoint{3, 4}));

    // The same file with its line ends turned into CR LF still loads, so the added carriage
    // returns must not count towards the checksum.
    std::string mailed;
    for (const char c : sound)
        mailed += c == '\n' ? "\r\n" : std::string(1, c);
    WriteBytes(path, mailed);
    plot.LoadData(path);
    EXPECT_EQ(channel.GetPoint(0), (DataPoint{1.5, 20}));
}

TEST(PlotFile, PropertiesRestyleOnlyTheirOwnKindOfPlot)
{
    CPlotModel plot;
    // Tab separates the fields of a file and the backslash could be taken for an escape, so both
    // have to survive in a title.
    plot.SetTitle(L"Rampe\t\\ä");
    CPlotAxis& axis = plot.AddYAxis({L"Error", L"Error (%)", {-1.5, 3.5}, false});
    CPlotChannel& channel =
        plot.AddChannel({L"A", L"Position", RGB(1, 2, 3), L"Time", L"Error", 5, true, false, 3, true});
    const std::wstring path = TempFile(L"run.prp");
    plot.SaveProperties(path);
    const std::string sound = ReadBytes(path);

    plot.SetTitle(L"Changed");
    axis.SetStyle({L"Error"});
    channel.SetStyle({L"A"});
    ExpectDamageRefused(path, [&] { plot.LoadProperties(path); });
    EXPECT_EQ(plot.GetTitle(), L"Changed");

    // ExpectDamageRefused left its last damaged version on the disk.
    WriteBytes(path, sound);
    plot.LoadProperties(path);
    EXPECT_EQ(plot.GetTitle(), L"Rampe\t\\ä");
    // Saving again must give the same bytes, which checks the saved axis and channel styles
    // without comparing each field.
    plot.SaveProperties(path);
    EXPECT_EQ(ReadBytes(path), sound);

    // The file describes a channel "A"; a plot whose only channel is "B" refuses it.
    channel.SetStyle({L"B"});
    EXPECT_THROW(plot.LoadProperties(path), CWidgetError);
}

TEST(GridFile, RowsComeBackUnderTheOwnHeadingsOrNotAtAll)
{
    CGridModel grid;
    grid.SetColumns({{L"Nummer"}, {L"Wert"}});
    // "end" looks like the closing record, and the other cell holds both a real line break and a
    // backslash followed by n, which must not be confused.
    grid.AddRow({L"end", L"5 cm²\r\n\\n"});
    grid.AddRow({});
    const std::wstring path = TempFile(L"valve.cfg");
    grid.Save(path);

    grid.SetColumns({{L"Number"}});
    EXPECT_THROW(grid.Load(path), CWidgetError);
    grid.SetColumns({{L"Number"}, {L"Value"}});
    grid.Load(path);
    // The heading row counts as row 0, so two saved rows make three.
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCell(0, 1), L"Value");
    EXPECT_EQ(grid.GetCell(1, 1), L"5 cm²\r\n\\n");

    grid.SetCell(1, 0, L"shown");
    ExpectDamageRefused(path, [&] { grid.Load(path); });
    EXPECT_EQ(grid.GetCell(1, 0), L"shown");
}

// A table that others keep is shown as it is; whatever the grid changes, the keeper's table stays as it was.
TEST(GridRows, SharedRowsStayTheKeepersWhateverTheGridChanges)
{
    using Rows = CGridModel::Rows;
    const auto kept = std::make_shared<const Rows>(Rows{{L"1", L"one"}, {L"2", L"two"}});
    const Rows original = *kept;
    CGridModel grid;
    grid.SetColumns({{L"Number"}, {L"Value"}}, kept);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCell(2, 1), L"two");

    const std::vector<std::function<void()>> changes{
        [&] { grid.SetCell(1, 1, L"uno"); },
        [&] {
            grid.AddRow({L"3", L"three"});
        },
        [&] { grid.SetRowCount(2); },
        [&] { grid.ClearCells(); },
    };
    // Shares the keeper's rows anew before each change, so each kind of change has to make its own
    // copy first.
    for (std::size_t change = 0; change < changes.size(); ++change) {
        grid.SetRows(kept);
        changes[change]();
        EXPECT_EQ(*kept, original) << "change " << change;
    }
    grid.SetRows(kept);
    grid.SetCell(1, 1, L"uno");
    EXPECT_EQ(grid.GetCell(1, 1), L"uno");
    EXPECT_EQ(grid.GetCell(2, 1), L"two");

    // A shorter row is filled up in the grid's own copy; a longer one is refused before anything changes.
    const auto shorter = std::make_shared<const Rows>(Rows{{L"4"}});
    grid.SetColumns({{L"Number"}, {L"Value"}}, shorter);
    EXPECT_EQ(grid.GetCell(1, 1), L"");
    EXPECT_EQ(shorter->front().size(), 1U);
    const auto longer = std::make_shared<const Rows>(Rows{{L"5", L"five", L"extra"}});
    EXPECT_THROW(grid.SetColumns({{L"No"}, {L"Val"}}, longer), CWidgetError);
    EXPECT_THROW(grid.SetRows(longer), CWidgetError);
    // Still "Number" and not "No": the refused SetColumns must not have replaced the headings
    // either.
    EXPECT_EQ(grid.GetCell(0, 0), L"Number");
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCell(1, 0), L"4");
}

TEST(RecordFile, FailedSaveLeavesTheOldFileAndNoOther)
{
    const auto folder = test::TempFolder() / L"saves";
    std::filesystem::create_directory(folder);
    const std::wstring path = (folder / L"run.rmp").wstring();
    WriteBytes(path, "old");
    {
        // While this stream is open, Windows does not let the file be replaced, so the save fails
        // at that point.
        const std::ifstream inUse(path.c_str());
        EXPECT_THROW(CPlotModel().SaveData(path), CWidgetError);
    }
    EXPECT_EQ(ReadBytes(path), "old");
    // Counts the folder's entries: a temporary file left by the failed save would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(WidgetTest, DamagedFilesLeaveWhatTheWindowsShow)
{
    auto& plot = Add<CPlot>(0, 0, 400, 200);
    plot.AddXAxis({L"Time", L"Time (s)", {0, 10}});
    plot.AddYAxis({L"Percent", L"Percent", {0, 100}});
    plot.AddChannel().AddPoint(1, 10);
    auto& grid = Add<CGrid>(0, 210, 400, 100);
    grid.SetColumns({{L"Number"}, {L"Value"}});
    grid.AddRow({L"59", L"12.5"});
    const std::wstring plotFile = TempFile(L"run.rmp");
    const std::wstring gridFile = TempFile(L"run.cfg");
    plot.SaveData(plotFile);
    grid.Save(gridFile);
    for (const std::wstring& path : {plotFile, gridFile})
        WriteBytes(path, ReadBytes(path).substr(0, ReadBytes(path).size() - 2));

    plot.GetChannels()[0].SetPoint(0, {2, 20});
    grid.SetCell(1, 1, L"13");
    EXPECT_THROW(plot.LoadData(plotFile), CWidgetError);
    EXPECT_THROW(grid.Load(gridFile), CWidgetError);
    const auto points = InspectAll<PlotPointState>(plot.Handle());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(points[0].y, 20);
    wchar_t shown[16];
    // Row 0 of the list view is row 1 of the grid, whose row 0 is the headings.
    ListView_GetItemText(Inspect<GridState>(grid.Handle())->listView, 0, 1, shown, std::size(shown));
    EXPECT_STREQ(shown, L"13");
}

TEST_F(WidgetTest, ManyRowsAtOnceAreAllShownOrNoneAre)
{
    auto& grid = Add<CGrid>(0, 0, 400, 100);
    grid.SetColumns({{L"Number"}, {L"Value"}});
    grid.AddRows({{L"1", L"one"}, {L"2"}, {L"3", L"three"}});
    const HWND list = Inspect<GridState>(grid.Handle())->listView;
    EXPECT_EQ(ListView_GetItemCount(list), 3);
    EXPECT_EQ(grid.GetCell(2, 1), L"");

    // The first of the two rows is valid, so this fails if rows are added one by one before all
    // are checked.
    EXPECT_THROW(grid.AddRows({{L"4", L"four"}, {L"5", L"five", L"a cell too many"}}), CWidgetError);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(ListView_GetItemCount(list), 3);
}

} // namespace
} // namespace widgets
