/*
 * Works a plot from the outside: the tests click, drag and press keys on its window, then ask it
 * what it shows of its axes, points and buttons. The first two tests need no window and check tick
 * labels and the thinning of long series directly. The fixture gives the others a plot with an x
 * and a y axis, both 0 to 100, from which the expected values follow.
 */
#include "platform/widgets/plot/CPlot.h"
#include "tests/platform/widgets/WidgetTest.h"

#include <commctrl.h>

namespace widgets {
namespace {

// What a tooltip of this thread holds for one of the plot's tools, which the user sees over its button.
std::wstring TooltipText(HWND plot, PlotTool tool)
{
    struct Search {
        HWND plot;
        PlotTool tool;
        std::wstring text;
    } search{plot, tool, {}};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(found);
            wchar_t className[32]{};
            ::GetClassNameW(window, className, std::size(className));
            if (::lstrcmpiW(className, TOOLTIPS_CLASSW) != 0)
                return TRUE;
            wchar_t text[INFOTIPSIZE]{};
            TTTOOLINFOW info{};
            // The V2 size leaves out the last field, which common controls before version 6 do not
            // accept.
            info.cbSize = TTTOOLINFOW_V2_SIZE;
            info.hwnd = search.plot;
            info.uId = static_cast<UINT_PTR>(search.tool);
            info.lpszText = text;
            ::SendMessageW(window, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
            search.text = text;
            // A tooltip without this tool leaves the text empty, which keeps the enumeration
            // going; the first text found ends it.
            return search.text.empty();
        },
        reinterpret_cast<LPARAM>(&search));
    return search.text;
}

using testing::Contains;
using testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 10, 10);

std::vector<std::wstring> LabelsOf(Range range, int intervals)
{
    std::vector<std::wstring> labels;
    for (const Tick& tick : MakeTicks(range, intervals))
        labels.push_back(tick.label);
    return labels;
}

// Each expected step is 1, 2 or 5 times a power of ten and no smaller than the range divided by
// the intervals: 120 / 3 = 40 gives 50, and 0.6 / 4 = 0.15 gives 0.2. Ticks stay inside the range,
// so -10 to 110 starts at 0.
TEST(Scale, TicksAreRoundAndShort)
{
    EXPECT_THAT(LabelsOf({-10, 110}, 3), ElementsAre(L"0", L"50", L"100"));
    EXPECT_THAT(LabelsOf({-0.3, 0.3}, 4), ElementsAre(L"-0.2", L"0.0", L"0.2"));
    EXPECT_THAT(LabelsOf({0, 4294967295}, 3), ElementsAre(L"0", L"2G", L"4G"));
    // One unit for the whole scale, whatever its step: the largest that its largest number reaches.
    EXPECT_THAT(LabelsOf({0, 1000000}, 5), ElementsAre(L"0", L"0.2M", L"0.4M", L"0.6M", L"0.8M", L"1.0M"));
    EXPECT_THAT(LabelsOf({0, 11000000}, 11),
                ElementsAre(L"0", L"1M", L"2M", L"3M", L"4M", L"5M", L"6M", L"7M", L"8M", L"9M", L"10M", L"11M"));
    EXPECT_THAT(LabelsOf({0, 330000}, 6), ElementsAre(L"0", L"100k", L"200k", L"300k"));
    EXPECT_THAT(LabelsOf({0, 9999}, 2), ElementsAre(L"0", L"5000"));
    // A range without extent has no ticks.
    EXPECT_THAT(LabelsOf({5, 5}, 3), ElementsAre());
}

TEST(PointSeries, OutlineIsShortAndKeepsEveryPeak)
{
    constexpr int kPixels = 100;
    CPointSeries series;
    for (int i = 0; i < 300'000; ++i)
        series.Append({1.0 * i, i == 77'777 ? 9.0 : i == 5 ? NAN : i % 3});
    // The low peak comes in by Replace, so the outline has to reflect later changes as well as
    // appended points.
    series.Replace(200'001, {200'001, -4});

    for (const Range range : {Range{0, 300'000}, Range{70'000, 210'000}}) {
        const auto outline = series.Outline(range, kPixels);
        EXPECT_LE(outline.size(), 4u * (kPixels + 3));
        for (const DataPoint peak : {DataPoint{77'777, 9}, DataPoint{200'001, -4}}) {
            const auto kept = std::ranges::find(outline, peak.y, &DataPoint::y);
            ASSERT_NE(kept, outline.end());
            // A peak may shift sideways by one pixel's worth of the range, here 3000 or 1400, but
            // its height must be exact.
            EXPECT_NEAR(kept->x, peak.x, range.Span() / kPixels);
        }
    }
    // Only 11 points lie in this range, fewer than the pixels, so the peak has to keep its exact x
    // as well.
    EXPECT_THAT(series.Outline({77'770, 77'780}, kPixels), Contains(DataPoint{77'777, 9}));
    // With the 9 gone the bounds have to shrink to the next highest value, 2; the NaN counts for
    // neither end.
    series.Replace(77'777, {77'777, 0});
    EXPECT_EQ(series.GetBounds().y, (Range{-4, 2}));
}

class PlotTest : public WidgetTest {
protected:
    PlotTest()
    {
        m_plot.AddXAxis({L"Time", L"Time (s)", {0, 100}});
        m_plot.AddYAxis({L"Percent", L"Position (%)", {0, 100}});
    }

    Range Shown(int axis) const
    {
        const PlotAxisState state = *Inspect<PlotAxisState>(m_plot.Handle(), axis);
        return {state.minimum, state.maximum};
    }

    // Shares run from 0 at an axis's minimum to 1 at its maximum and may go beyond: with 0 to 100
    // shown, 0.2 is the value 20 and 1.1 is 110. The axes are read anew by each call, so call it
    // after a zoom or scroll.
    POINT At(double xShare, double yShare) const
    {
        const auto axes = InspectAll<PlotAxisState>(m_plot.Handle());
        return {std::lround(std::lerp(axes[0].minimumAt.x, axes[0].maximumAt.x, xShare)),
                std::lround(std::lerp(axes[1].minimumAt.y, axes[1].maximumAt.y, yShare))};
    }

    void Use(PlotTool tool) { Click(m_plot, Inspect<PlotToolState>(m_plot.Handle(), static_cast<int>(tool))->at); }

    CPlot& m_plot = Add<CPlot>(0, 0, 624, 300);
};

TEST_F(PlotTest, NamesIgnoreCaseAndWhatIsMissingFails)
{
    m_plot.AddChannel({L"ILPOS"}).AddPoint(1, 2);
    EXPECT_EQ(m_plot.AddChannel().GetStyle().name, L"Channel 2");
    EXPECT_EQ(m_plot.GetChannel(L"ILPos").GetPointY(0), 2);
    EXPECT_EQ(FindPlotChannel(m_plot.Handle(), L"channel 2"), 1);
    EXPECT_THROW(m_plot.GetChannel(L"ILPos").GetPointY(1), CWidgetError);
    EXPECT_THROW(m_plot.GetChannel(L"ILPos").GetPointX(-1), CWidgetError);
    EXPECT_THROW(m_plot.GetChannel(L"Other"), CWidgetError);
    EXPECT_THROW(m_plot.GetXAxis(L"Percent"), CWidgetError);
}

TEST_F(PlotTest, AxesFollowAndFitVisibleCurvesOnly)
{
    // Either value, 2024 or -84, would stretch the y axis if a hidden curve or one without an x
    // axis counted.
    m_plot.AddChannel({.name = L"Settings", .visible = false}).AddPoint(7, 2024);
    m_plot.AddChannel({.name = L"Tag", .xAxis = L"None"}).AddPoint(0, -84);
    m_plot.ResetAxes();
    EXPECT_EQ(Shown(1), (Range{0, 100}));

    CPlotChannel& curve = m_plot.AddChannel();
    curve.AddPoint(20, 41);
    curve.AddPoint(130, 59);
    // Following the data keeps the 0 and only widens the axis; the reset below fits it to the
    // points, and rounds y outwards from 41 and 59 to 40 and 60.
    EXPECT_EQ(Shown(0), (Range{0, 130}));
    m_plot.ResetAxes();
    EXPECT_EQ(Shown(0), (Range{20, 130}));
    EXPECT_EQ(Shown(1), (Range{40, 60}));
}

// The plot's buttons are tips of the tooltip that the windows around it share, and go with the plot.
TEST_F(PlotTest, ItsButtonsHaveTipsOfTheSharedTooltipUntilItGoes)
{
    m_plot.AddTranslation(L"Zoom Box", L"Ausschnitt");
    const auto tooltip = win::CTooltip::SharedBy(m_plot.Handle());
    EXPECT_EQ(tooltip->Send(TTM_GETTOOLCOUNT), kPlotToolCount);
    for (const auto& [tool, hint] :
         {std::pair{PlotTool::ZoomBox, L"Ausschnitt"}, std::pair{PlotTool::Cursor, L"Cursor"}}) {
        wchar_t tip[64] = {};
        TTTOOLINFOW info{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = m_plot.Handle(), .uId = static_cast<UINT_PTR>(tool)};
        info.lpszText = tip;
        tooltip->Send(TTM_GETTEXTW, std::size(tip), &info);
        EXPECT_STREQ(tip, hint);
    }
    m_plot.ShowToolbar(false);
    EXPECT_EQ(tooltip->Send(TTM_GETTOOLCOUNT), 0);
    // Brings the tips back, since otherwise the count after the destruction would be 0 anyway.
    m_plot.ShowToolbar(true);
    ::DestroyWindow(m_plot.Handle());
    EXPECT_EQ(tooltip->Send(TTM_GETTOOLCOUNT), 0);
}

TEST_F(PlotTest, ToolsZoomScrollAndResume)
{
    m_plot.AddTranslation(L"Zoom Box", L"Ausschnitt");
    EXPECT_STREQ(Inspect<PlotToolState>(m_plot.Handle(), static_cast<int>(PlotTool::ZoomBox))->hint, L"Ausschnitt");
    EXPECT_EQ(TooltipText(m_plot.Handle(), PlotTool::ZoomBox), L"Ausschnitt");
    EXPECT_EQ(TooltipText(m_plot.Handle(), PlotTool::Cursor), L"Cursor") << "the other tools keep their hints";

    Use(PlotTool::ZoomBox);
    // Dragged from right to left, the box still has to give a rising range: x from 20 to 60, y
    // from 50 up.
    Drag(m_plot, At(0.6, 0.9), At(0.2, 0.5));
    EXPECT_NEAR(Shown(0).minimum, 20, 0.5);
    EXPECT_NEAR(Shown(0).maximum, 60, 0.5);
    EXPECT_NEAR(Shown(1).minimum, 50, 0.5);

    Use(PlotTool::Scroll);
    // Half the axis to the left moves the shown 40 units by 20, from 20..60 to 40..80; the new
    // point at 500 must not pull the axis along.
    Drag(m_plot, At(0.75, 0.5), At(0.25, 0.5));
    m_plot.AddChannel().AddPoint(500, 0);
    EXPECT_NEAR(Shown(0).minimum, 40, 0.5);
    EXPECT_NEAR(Shown(0).maximum, 80, 0.5);

    Use(PlotTool::Resume);
    EXPECT_EQ(Shown(0), (Range{0, 500}));
    // However often it is pressed, the key must leave a span above zero that can still be drawn.
    for (int i = 0; i < 100; ++i)
        Press(m_plot, VK_ADD);
    EXPECT_GT(Shown(0).Span(), 0);
    PictureOf(m_plot);
}

TEST_F(PlotTest, MouseAndKeysMoveADraggablePoint)
{
    CPlotChannel& curve = m_plot.AddChannel({.draggable = true});
    for (const double value : {0, 50, 100})
        curve.AddPoint(value, value);
    std::vector<int> dropped;
    m_plot.canDragPoint = [](int index) { return index == 1; };
    // Puts x back at 50 during the drag, so only y follows the mouse.
    m_plot.onPointDragged = [](CPlotChannel& channel, int index) { channel.SetPointX(index, 50); };
    m_plot.onPointDropped = [&](CPlotChannel&, int index) { dropped.push_back(index); };

    Drag(m_plot, At(0, 0), At(0.1, 0.1));
    EXPECT_EQ(curve.GetPoint(0), (DataPoint{0, 0}));
    // The target is at 70 and 110: the callback holds x, and y ends at the axis's 100.
    Drag(m_plot, Inspect<PlotPointState>(m_plot.Handle(), 1)->at, At(0.7, 1.1));
    EXPECT_EQ(curve.GetPoint(1), (DataPoint{50, 100}));
    // The key acts on the point dragged last, moves it by one unit and reports a drop as the mouse
    // does.
    Press(m_plot, VK_DOWN);
    EXPECT_EQ(curve.GetPoint(1), (DataPoint{50, 99}));
    EXPECT_THAT(dropped, ElementsAre(1, 1));

    // The point that the key would move is gone now; pressing and drawing must cope with that.
    curve.ClearPoints();
    Press(m_plot, VK_DOWN);
    PictureOf(m_plot);
}

// The place of an inspected point is kept between inspections, so it must follow whatever moves the point.
TEST_F(PlotTest, AnInspectedPointFollowsTheAxesTheSizeAndTheToolbar)
{
    const DataPoint point{50, 40};
    m_plot.AddChannel().AddPoint(point.x, point.y);
    // Works out the place afresh from the axes as shown: after the zoom to 0..200, x = 50 lies at
    // a share of 0.25. One pixel of slack covers the rounding in At().
    const auto expectPlaced = [&](const char* after) {
        const POINT at = Inspect<PlotPointState>(m_plot.Handle(), 0)->at;
        const POINT expected =
            At((point.x - Shown(0).minimum) / Shown(0).Span(), (point.y - Shown(1).minimum) / Shown(1).Span());
        EXPECT_NEAR(at.x, expected.x, 1) << after;
        EXPECT_NEAR(at.y, expected.y, 1) << after;
    };
    expectPlaced("at first");
    m_plot.GetXAxis().Zoom({0, 200});
    expectPlaced("a zoom");
    m_plot.GetChannels()[0].AddPoint(-300, 90);
    m_plot.GetXAxis().ResumeTracking();
    expectPlaced("more data");
    ::SetWindowPos(m_plot.Handle(), nullptr, 0, 0, 400, 200, SWP_NOMOVE | SWP_NOZORDER);
    expectPlaced("a resize");
    m_plot.ShowToolbar(false);
    expectPlaced("the toolbar");
}

// Leaves plot.png and plot-export.png for a person to look at.
TEST_F(PlotTest, DrawsItsCurvesOnScreenAndIntoAFileWhileHidden)
{
    m_plot.SetTitle(L"Step Test");
    m_plot.AddYAxis({L"Temperature", L"Temperature (°C)", {-50, 150}});
    auto& position = m_plot.AddChannel({.name = L"Position", .colour = kRed});
    auto& command = m_plot.AddChannel({.name = L"Command", .markerShape = 1, .markers = true});
    auto& pilot = m_plot.AddChannel({.title = L"Pilot Relay Position", .colour = RGB(0, 64, 0), .markerShape = 6});
    auto& ambient =
        m_plot.AddChannel({.title = L"Ambient", .colour = RGB(128, 128, 128), .yAxis = L"Temperature", .dashed = true});
    for (int i = 0; i <= 500; ++i) {
        // Time past the step at 20 s; up to there command and position both rest at 25.
        const double late = std::max(0.0, i / 5.0 - 20);
        position.AddPoint(i / 5.0, 75 - 50 * std::exp(-late / 9) * std::cos(late / 4));
        command.AddPoint(i / 5.0, late > 0 ? 75 : 25);
        pilot.AddPoint(i / 5.0, 10 + 4 * std::sin(i / 15.0));
        ambient.AddPoint(i / 5.0, 21 + i / 50.0);
        if (i % 45 == 0)
            pilot.MarkPoint(i);
    }
    Use(PlotTool::Cursor);
    Click(m_plot, At(0.9, 0.5));
    const CPicture shown = PictureOf(m_plot);
    shown.Save((test::PictureFolder() / L"plot.png").wstring());
    // Point 115 is Position at 23 s, about 49 %, where no other curve runs.
    EXPECT_EQ(shown.ColourAt(Inspect<PlotPointState>(m_plot.Handle(), 115)->at), kRed);

    // A hidden window has nothing on screen to copy, so the file has to be drawn anew.
    m_plot.Show(false);
    m_plot.SavePicture((test::PictureFolder() / L"plot-export.png").wstring());
    m_plot.SavePicture(TempFile(L"plot.bmp"));
    EXPECT_THAT(ReadBytes(TempFile(L"plot.bmp")), testing::StartsWith("BM"));
    EXPECT_GT(std::ranges::count(CPicture::Load(TempFile(L"plot.bmp"), 0).Pixels(), SwapRedAndBlue(kRed)), 1000);
    EXPECT_THROW(m_plot.SavePicture(TempFile(L"missing\\plot.bmp")), CWidgetError);
}

} // namespace
} // namespace widgets
