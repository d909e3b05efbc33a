// The user's hands through the system's input queue: the messages reach the widgets as a person's do, after hit
// testing, capture, focus and the dialog manager's handling of keys. Serial, because input goes to the screen's
// foreground window.
#include "platform/widgets/CLinearGauge.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/widgets/CToggleSwitch.h"
#include "platform/widgets/plot/CPlot.h"
#include "tests/platform/widgets/WidgetTest.h"

#include <commctrl.h>

namespace widgets {
namespace {

using testing::ElementsAre;

// SendInput merely queues input, so a test has to call Until before it reads a result; until then
// no widget has seen the click or key.
class RealInputSerial : public WidgetTest {
protected:
    RealInputSerial() { SetForegroundWindow(m_host.Handle()); }

    // Handles what arrives, as the frame's message loop does, until the condition holds.
    bool Until(const std::function<bool()>& condition) const
    {
        constexpr ULONGLONG kPatience = 10'000;
        const ULONGLONG deadline = GetTickCount64() + kPatience;
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // The dialog manager gets the first look, as it does in a real dialog. It turns
                // Tab into a change of focus, on which the spin edit test relies; what it handles
                // must not be dispatched a second time.
                if (!IsDialogMessageW(m_host.Handle(), &message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
            // Tested once the queue is empty and before the clock is read, so a condition that
            // comes true just at the deadline still counts.
            if (condition())
                return true;
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline)
                return false;
            // Sleeps until input arrives or the rest of the ten seconds is over. The check above
            // keeps the difference positive, so it can't wrap.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        }
    }

    // Also waits until the system has the mouse there, so that what follows happens at that place.
    void MoveTo(const win::CWindow& window, POINT at) const
    {
        // Overwrites the local copy with screen coordinates, which both SetCursorPos and the
        // comparison below need.
        ClientToScreen(window.Handle(), &at);
        SetCursorPos(at.x, at.y);
        ASSERT_TRUE(Until([at] {
            POINT cursor{};
            return GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
        }));
    }

    // Carries no position: the button acts wherever the cursor is, so MoveTo comes first. The
    // helpers return void because a failing ASSERT leaves its function without a value.
    static void Button(bool down)
    {
        INPUT input{.type = INPUT_MOUSE};
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
    }

    static void Type(std::initializer_list<WORD> keys)
    {
        for (const WORD key : keys) {
            // Press and release go in one call, so that no other input can come between them.
            INPUT strokes[2]{{.type = INPUT_KEYBOARD}, {.type = INPUT_KEYBOARD}};
            strokes[0].ki.wVk = strokes[1].ki.wVk = key;
            strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
            ASSERT_EQ(SendInput(2, strokes, sizeof strokes[0]), 2u);
        }
    }
};

TEST_F(RealInputSerial, MouseAndKeysMoveAGaugePointer)
{
    auto& gauge = Add<CLinearGauge>(20, 20, 419, 45);
    gauge.SetRange(0, 1000);
    gauge.AddPointer({200, RGB(255, 255, 0)});
    gauge.AddPointer({500, RGB(255, 10, 10), true});
    gauge.SetKeyStep(1);
    int releases = 0;
    gauge.onRelease = [&](int) { ++releases; };

    const GaugeState scale = *Inspect<GaugeState>(gauge.Handle());
    // Added pointers are numbered from 1 in the order of the calls, so 2 is the movable one at
    // 500.
    const POINT grip = Inspect<GaugePointerState>(gauge.Handle(), 2)->at;
    MoveTo(gauge, grip);
    Button(true);
    // The gauge must hold the pointer before the mouse leaves the grip.
    ASSERT_TRUE(Until([&] { return gauge.IsHeld(); }));
    // A quarter of a scale of 1000 is 250, which takes the pointer from 500 to 750.
    MoveTo(gauge, {grip.x + (scale.maximumAt.x - scale.minimumAt.x) / 4, grip.y});
    ASSERT_TRUE(Until([&] { return gauge.GetPosition(2) != 500; }));
    Button(false);
    ASSERT_TRUE(Until([&] { return releases == 1; }));
    EXPECT_NEAR(gauge.GetPosition(2), 750, 1e-9);

    // Two steps of 1 and a page of ten: 750 - 2 - 10 = 738. A key reports a release as the mouse
    // does, so the count goes from 1 to 4.
    Type({VK_LEFT, VK_LEFT, VK_NEXT});
    ASSERT_TRUE(Until([&] { return releases == 4; }));
    EXPECT_NEAR(gauge.GetPosition(2), 738, 1e-9);
    EXPECT_EQ(gauge.GetPosition(1), 200);
}

TEST_F(RealInputSerial, MouseAndKeysMoveAPlotPoint)
{
    auto& plot = Add<CPlot>(20, 20, 624, 300);
    plot.AddXAxis({L"Time", L"Time (s)", {0, 100}});
    plot.AddYAxis({L"Percent", L"Position (%)", {0, 100}});
    CPlotChannel& curve = plot.AddChannel({.draggable = true});
    for (const double value : {0, 50, 100})
        curve.AddPoint(value, value);
    int drops = 0;
    plot.onPointDropped = [&](CPlotChannel&, int) { ++drops; };

    // 30 % along both axes from the point at 50 %.
    const auto axes = InspectAll<PlotAxisState>(plot.Handle());
    const POINT from = Inspect<PlotPointState>(plot.Handle(), 1)->at;
    // Window coordinates grow downwards, so the vertical difference is negative and the point
    // moves up.
    const POINT to{from.x + (axes[0].maximumAt.x - axes[0].minimumAt.x) * 3 / 10,
                   from.y + (axes[1].maximumAt.y - axes[1].minimumAt.y) * 3 / 10};
    MoveTo(plot, from);
    Button(true);
    MoveTo(plot, to);
    ASSERT_TRUE(Until([&] { return curve.GetPointX(1) != 50; }));
    Button(false);
    ASSERT_TRUE(Until([&] { return drops == 1; }));
    // What one pixel is worth on the axis. The target was cut to whole pixels, so 80 is met no
    // closer than this; the vertical divisor is turned round to stay positive.
    const double pixel = 100.0 / (axes[0].maximumAt.x - axes[0].minimumAt.x);
    EXPECT_NEAR(curve.GetPointX(1), 80, pixel);
    EXPECT_NEAR(curve.GetPointY(1), 80, 100.0 / (axes[1].minimumAt.y - axes[1].maximumAt.y));

    const DataPoint dropped = curve.GetPoint(1);
    // Down lowers the point by 1 and counts as a drop, hence 1 + 2 = 3 drops and an unchanged x.
    Type({VK_DOWN, VK_DOWN});
    ASSERT_TRUE(Until([&] { return drops == 3; }));
    EXPECT_NEAR(curve.GetPointY(1), dropped.y - 2, 1e-9);
    EXPECT_EQ(curve.GetPointX(1), dropped.x);
    EXPECT_EQ(curve.GetPoint(0), (DataPoint{0, 0}));
}

TEST_F(RealInputSerial, ClickAndKeysMoveASwitch)
{
    auto& toggle = Add<CToggleSwitch>(20, 20, 36, 18);
    std::vector<bool> heard;
    toggle.onChange = [&](bool on) { heard.push_back(on); };
    // In the left half of the switch, yet the click turns it on: a click flips the switch wherever
    // it lands. Left then turns it off and Space flips it on again.
    MoveTo(toggle, {9, 9});
    Button(true);
    Button(false);
    ASSERT_TRUE(Until([&] { return heard.size() == 1; }));
    Type({VK_LEFT, VK_SPACE});
    ASSERT_TRUE(Until([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(RealInputSerial, ArrowsKeysAndTypingSetASpinEdit)
{
    auto& spin = Add<CSpinEdit>(20, 20, 80, 21);
    Add<CToggleSwitch>(20, 60, 36, 18); // where the Tab key leaves for
    spin.Configure({.minimum = 0, .maximum = 100, .step = 0.5, .decimals = 1});
    spin.SetValue(10);
    std::vector<double> heard;
    spin.onChange = [&](double value) { heard.push_back(value); };

    // The arrows lie at the right, the upper one above the lower.
    const RECT area = spin.ClientRect();
    // Half a scroll bar's width in from the right edge.
    const int arrowsMiddle = area.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    MoveTo(spin, {arrowsMiddle, area.bottom / 4});
    Button(true);
    Button(false);
    ASSERT_TRUE(Until([&] { return heard.size() == 1; }));
    MoveTo(spin, {arrowsMiddle, area.bottom * 3 / 4});
    Button(true);
    Button(false);
    ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
    MoveTo(spin, {arrowsMiddle, area.bottom / 4});
    Button(true);
    Button(false);
    ASSERT_TRUE(Until([&] { return heard.size() == 3; }));
    // Taking the list out empties it, so the next wait counts from zero again.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(10.5, 10, 10.5));
    Type({VK_UP, VK_DOWN, VK_DOWN});
    ASSERT_TRUE(Until([&] { return heard.size() == 3; }));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(11, 10.5, 10));

    // What is typed counts once the box is left.
    Type({VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, '4', '2', VK_DECIMAL, '2', '6', VK_TAB});
    ASSERT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(42.3));
    EXPECT_EQ(spin.Text(), L"42.3");
}

} // namespace
} // namespace widgets
