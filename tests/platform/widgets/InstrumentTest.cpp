/*
 * Puts widgets on a test dialog, drives them with setters and with mouse and key messages sent to
 * their windows, and compares what comes back through handlers, window text, drawn pixels and the
 * states that Inspect returns. Places from Inspect often feed the mouse messages, so a test need
 * not repeat a widget's layout. Handlers append to a list or string, which is emptied between
 * steps where a test goes on to count afresh. The grid tests look through the grid at its list
 * view and heading row, and work out the expected widths from the system's border and scroll bar
 * sizes. The last test paints many widgets together and reads them back from the screen.
 */
#include "platform/widgets/CAnalogDisplay.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CImageDisplay.h"
#include "platform/widgets/CKnob.h"
#include "platform/widgets/CLinearGauge.h"
#include "platform/widgets/CPanel.h"
#include "platform/widgets/CSliderSwitch.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/widgets/CThermometer.h"
#include "platform/widgets/CToggleSwitch.h"
#include "platform/widgets/grid/CGrid.h"
#include "platform/window/CClientDC.h"
#include "tests/platform/widgets/FailingAllocation.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

using testing::ElementsAre;

// Pixels are compared with these for equality, so a blended edge does not count as the colour.
constexpr COLORREF kRed = RGB(255, 10, 10);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

TEST_F(WidgetTest, TakesRectangleIdentifierAndTabOrderOfItsPlaceholder)
{
    // The placeholder under test stands between two others, so that its place in the order can be
    // told from both sides.
    const int before = AddPlaceholder({0, 0, 5, 5});
    const int id = AddPlaceholder({10, 20, 210, 50}, WS_DISABLED);
    const int after = AddPlaceholder({0, 0, 5, 5});
    CLed led;
    led.Create(m_host.Handle(), id);

    EXPECT_EQ(m_host.Item(id).Handle(), led.Handle());
    // A dialog's tab order is the order of its child windows, so the widget has to sit between the
    // same neighbours as the placeholder did.
    EXPECT_EQ(GetWindow(led.Handle(), GW_HWNDPREV), m_host.Item(before).Handle());
    EXPECT_EQ(GetWindow(led.Handle(), GW_HWNDNEXT), m_host.Item(after).Handle());
    const RECT expected{10, 20, 210, 50};
    const RECT bounds = led.Bounds();
    EXPECT_TRUE(EqualRect(&bounds, &expected));
    EXPECT_EQ(led.GetColour(), RGB(128, 128, 128));
    // No item has the identifier after the last one given out, so there is nothing to replace and
    // Create throws.
    EXPECT_THROW(CLed().Create(m_host.Handle(), after + 1), CWidgetError);
}

TEST_F(WidgetTest, PlacedWidgetEndsWithItsDialog)
{
    // The handler's copy raises the count to 2. It falls back to 1 once the widget is destroyed
    // and its handler with it, which shows that destroying the dialog leaves neither behind.
    const auto witness = std::make_shared<int>();
    Add<CLabel>(0, 0, 50, 14).onClick = [witness] {};
    m_host.Destroy();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(WidgetTest, LedShowsAndReportsItsState)
{
    auto& led = Add<CLed>(0, 0, 18, 16);
    led.SetColour(kRed);
    // The middle of the 18 by 16 lamp; the corner checked next lies outside its shape and keeps
    // the page's colour.
    EXPECT_EQ(PictureOf(led).ColourAt({9, 8}), kRed);
    EXPECT_EQ(PictureOf(led).ColourAt({0, 0}), palette::kPage);

    led.SetLit(false);
    EXPECT_NE(PictureOf(led).ColourAt({9, 8}), kRed);
    EXPECT_EQ(led.Text(), L"0");
    EXPECT_FALSE(Inspect<LedState>(led.Handle())->lit);
    // The state still gives the colour that was set, although the unlit lamp is drawn in another.
    EXPECT_EQ(Inspect<LedState>(led.Handle())->colour, kRed);
    // Asked for a state of another kind of widget, the lamp gives none.
    EXPECT_FALSE(Inspect<GaugeState>(led.Handle()));
}

TEST_F(WidgetTest, LinkClicksOnlyWhileActive)
{
    auto& link = Add<CLabel>(0, 0, 100, 14);
    int clicks = 0;
    link.onClick = [&] { ++clicks; };
    // The active pass hears the mouse and the Return key, 2 in all. The inactive pass adds
    // nothing, so the same total holds after both.
    for (const bool active : {true, false}) {
        link.SetLinkActive(active);
        Click(link, {5, 5});
        Press(link, VK_RETURN);
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(WidgetTest, ImageLoadsBmpAndJpegAndStaysEmptyOtherwise)
{
    // Twice as wide as high. The 8 by 8 picture is enlarged to 20 by 20 in the middle, x from 10
    // to 29, so x = 20 is red and x = 5 is page.
    auto& image = Add<CImageDisplay>(0, 0, 40, 20);
    CPicture({8, 8}, kRed).Save(TempFile(L"red.bmp"));
    EXPECT_TRUE(image.Load(TempFile(L"red.bmp")));
    EXPECT_EQ(PictureOf(image).ColourAt({20, 10}), kRed);
    EXPECT_EQ(PictureOf(image).ColourAt({5, 10}), palette::kPage) << "a square stays square";
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    // Saved under the same name, so a picture remembered by name alone would still be red. At 16
    // by 8 it has the widget's proportions and fills it, x = 5 included.
    CPicture({16, 8}, kBlue).Save(TempFile(L"red.bmp"));
    EXPECT_TRUE(image.Load(TempFile(L"red.bmp")));
    EXPECT_EQ(PictureOf(image).ColourAt({5, 10}), kBlue) << "a file that has changed is read again";

    // One block of middle grey: flat quantisation, and Huffman tables with a single code each.
    using namespace std::string_literals;
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    // The s suffix matters: the pieces contain zero bytes, at which a plain literal turned into a
    // string would end.
    WriteBytes(TempFile(L"grey.jpg"), "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
                                          "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s +
                                          "\xFF\xC4\x00\x14\x00"s + oneCode + "\xFF\xC4\x00\x14\x10"s + oneCode +
                                          "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s);
    EXPECT_TRUE(image.Load(TempFile(L"grey.jpg")));
    EXPECT_EQ(PictureOf(image).ColourAt({20, 10}), RGB(128, 128, 128));

    // A failed load also drops the grey picture shown before, so the page shows through.
    EXPECT_FALSE(image.Load(TempFile(L"missing.bmp")));
    EXPECT_EQ(PictureOf(image).ColourAt({20, 10}), palette::kPage);
}

TEST_F(WidgetTest, SwitchesReportTheUserAndNotTheCode)
{
    std::vector<int> heard;
    auto& toggle = Add<CToggleSwitch>(0, 0, 36, 18);
    toggle.onChange = [&](bool on) { heard.push_back(on); };
    // Set by code, hence not heard. The click turns the switch off (0), Left finds it off already
    // and is silent, Right turns it on (1), and once input is disabled neither mouse nor key is
    // heard.
    toggle.SetOn(true);
    Click(toggle, {5, 5});
    Press(toggle, VK_LEFT);
    Press(toggle, VK_RIGHT);
    toggle.SetInputEnabled(false);
    Click(toggle, {5, 5});
    Press(toggle, VK_SPACE);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0, 1));

    auto& slider = Add<CSliderSwitch>(0, 30, 108, 42);
    slider.SetCaptions({L"Analog", L"Digital only"});
    slider.onChange = [&](int position) { heard.push_back(position); };
    // The click chooses position 1. Down finds no position beyond it and is silent, so the text
    // stays "1"; Up goes back to 0.
    Click(slider, Inspect<SwitchPositionState>(slider.Handle(), 1)->at);
    Press(slider, VK_DOWN);
    EXPECT_EQ(slider.Text(), L"1");
    Press(slider, VK_UP);
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

// A widget that has been given no value draws and reports none, and takes no input that would start from one.
TEST_F(WidgetTest, InstrumentsShowNoValueUntilTheyAreGivenOne)
{
    // Counts the pixels of exactly this colour; zero means that the part drawn in it is missing.
    const auto inked = [](const CPicture& picture, COLORREF colour) {
        int count = 0;
        for (LONG y = 0; y < picture.Size().cy; ++y)
            for (LONG x = 0; x < picture.Size().cx; ++x)
                count += picture.ColourAt({x, y}) == colour;
        return count;
    };

    auto& gauge = Add<CLinearGauge>(0, 0, 419, 45);
    gauge.SetRange(0, 100);
    gauge.SetColour(CLinearGauge::kValuePointer, kGreen);
    // The pointer has a position but is not known, so 50 is kept and returned without being drawn.
    const int limit = gauge.AddPointer({.position = 50, .colour = kRed, .movable = true, .known = false});
    EXPECT_EQ(gauge.Text(), L"");
    EXPECT_EQ(inked(PictureOf(gauge), kGreen), 0) << "no bar";
    EXPECT_EQ(inked(PictureOf(gauge), kRed), 0) << "no marker";
    const GaugePointerState unknown = *Inspect<GaugePointerState>(gauge.Handle(), limit);
    EXPECT_FALSE(unknown.known);
    // Created movable, but reported as not movable while its position is unknown; the drag below
    // has to agree with that.
    EXPECT_FALSE(unknown.movable);
    EXPECT_FALSE(Inspect<GaugeState>(gauge.Handle())->takesInput);
    bool moved = false;
    gauge.onPointerMoved = [&](int) { moved = true; };
    Drag(gauge, unknown.at, {unknown.at.x + 100, unknown.at.y});
    EXPECT_FALSE(moved);
    EXPECT_EQ(gauge.GetPosition(limit), 50);

    gauge.SetValue(0);
    // The same 50 as before: it is the call that makes the pointer known, not a change of value.
    gauge.SetPosition(limit, 50);
    // Zero has a text of its own, unlike no value, whose text is empty.
    EXPECT_EQ(gauge.Text(), L"0.0");
    EXPECT_GT(inked(PictureOf(gauge), kRed), 0);
    EXPECT_TRUE(Inspect<GaugePointerState>(gauge.Handle(), limit)->movable);

    auto& toggle = Add<CToggleSwitch>(0, 60, 36, 18);
    auto& slider = Add<CSliderSwitch>(50, 60, 108, 42);
    slider.SetCaptions({L"Normal", L"Reverse"});
    // Both switches go through the same checks by their window handles, since text, states and
    // picture need nothing of the widget's type.
    for (const win::CWindow& widget : {win::CWindow(toggle.Handle()), win::CWindow(slider.Handle())}) {
        EXPECT_EQ(widget.Text(), L"");
        for (const SwitchPositionState& position : InspectAll<SwitchPositionState>(widget.Handle()))
            EXPECT_FALSE(position.selected) << position.caption;
        EXPECT_EQ(inked(PictureOf(widget), palette::kAccent), 0) << "no thumb";
    }
    // Off is a value too: from here on the switch has a thumb and a selected position, although
    // nothing was ever turned on.
    toggle.SetOn(false);
    EXPECT_EQ(toggle.Text(), L"0");
    EXPECT_TRUE(Inspect<SwitchPositionState>(toggle.Handle(), 0)->selected);
    EXPECT_GT(inked(PictureOf(toggle), palette::kAccent), 0);

    auto& thermometer = Add<CThermometer>(300, 60, 54, 196);
    thermometer.SetRange(-50, 150);
    EXPECT_EQ(inked(PictureOf(thermometer), palette::kAlert), 0) << "an empty glass";
    thermometer.SetValue(23);
    EXPECT_GT(inked(PictureOf(thermometer), palette::kAlert), 0);

    auto& dial = Add<CKnob>(200, 60, 90, 90);
    dial.SetCaptions({L"A", L"B", L"C"});
    EXPECT_EQ(dial.Text(), L"");
    EXPECT_EQ(inked(PictureOf(dial), palette::kAccent), 0) << "no needle";
    // Position 0 must be told from no position, so setting it brings out both the text and the
    // needle.
    dial.SetPosition(0);
    EXPECT_EQ(dial.Text(), L"0");
    EXPECT_GT(inked(PictureOf(dial), palette::kAccent), 0);
}

// Pointer 1 is fixed at 200 and pointer 2 movable at 500. The three handlers write into one
// string, so a comparison checks the order of the calls across them as well as their number.
class GaugeTest : public WidgetTest {
protected:
    CLinearGauge& AddGauge(int width, int height)
    {
        auto& gauge = Add<CLinearGauge>(0, 0, width, height);
        gauge.SetRange(0, 1000);
        gauge.AddPointer({200, kYellow});
        gauge.AddPointer({500, kRed, true});
        gauge.onPress = [this](int pointer) { m_heard += "press" + std::to_string(pointer) + " "; };
        gauge.onRelease = [this](int pointer) { m_heard += "release" + std::to_string(pointer) + " "; };
        // Tells a move by the user's hand, during which the gauge is held, from one made by code.
        gauge.onPointerMoved = [this, &gauge](int) { m_heard += gauge.IsHeld() ? "drag " : "move "; };
        return gauge;
    }

    static POINT GripOf(const CLinearGauge& gauge, int pointer)
    {
        return Inspect<GaugePointerState>(gauge.Handle(), pointer)->at;
    }

    // Empties the record, so that a comparison covers just what happened since the last one.
    std::string Heard() { return std::exchange(m_heard, {}); }

    std::string m_heard;
};

TEST_F(GaugeTest, MouseDragsAPointerInEitherOrientationAndStopsAtTheEnd)
{
    // The wide gauge lies and the tall one stands; its size is all that differs between the two
    // passes.
    for (const SIZE size : {SIZE{419, 45}, SIZE{63, 419}}) {
        CLinearGauge& gauge = AddGauge(size.cx, size.cy);
        const GaugeState scale = *Inspect<GaugeState>(gauge.Handle());
        // Signed differences, so that adding a part of them moves towards the maximum whichever
        // way the scale runs.
        const POINT length{scale.maximumAt.x - scale.minimumAt.x, scale.maximumAt.y - scale.minimumAt.y};
        const POINT grip = GripOf(gauge, 2);
        // A quarter of the scale is 250, so 500 becomes 750.
        Drag(gauge, grip, {grip.x + length.x / 4, grip.y + length.y / 4});
        EXPECT_NEAR(gauge.GetPosition(2), 750, 1e-9);
        EXPECT_EQ(Heard(), "press2 drag release2 ");

        // The target is a whole scale length from where 500 was, which would stand for 1500; the
        // pointer stops at 1000.
        Drag(gauge, GripOf(gauge, 2), {grip.x + length.x, grip.y + length.y});
        EXPECT_EQ(gauge.GetPosition(2), 1000);
        Heard();
    }
}

TEST_F(GaugeTest, NothingMovesByAccident)
{
    CLinearGauge& gauge = AddGauge(419, 45);
    // No pointer has been picked yet, so the key has nothing to move. The drags that follow start
    // on the fixed pointer and on a bare part of the scale, and the position set by code is
    // silent.
    Press(gauge, VK_END);
    Drag(gauge, GripOf(gauge, 1), {300, 10});
    Drag(gauge, {380, 10}, {300, 10});
    gauge.SetPosition(2, 501.5);
    EXPECT_EQ(Heard(), "");

    // Three pixels beside the grip still picks the pointer, but a click without a move must not
    // pull it to the mouse: it stays at 501.5.
    Click(gauge, {GripOf(gauge, 2).x + 3, 10});
    EXPECT_EQ(Heard(), "press2 release2 ");
    gauge.SetInputEnabled(false);
    Drag(gauge, GripOf(gauge, 2), {300, 10});
    Press(gauge, VK_END);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(gauge.GetPosition(2), 501.5);

    // Unlike SetPosition, this reports the move. It works on a fixed pointer and while input is
    // disabled.
    gauge.MovePointer(1, 300);
    EXPECT_EQ(Heard(), "move ");
    // Two pointers were added, so 3 names none.
    EXPECT_THROW(gauge.GetPosition(3), CWidgetError);
}

TEST_F(GaugeTest, InterruptedDragPutsThePointerBack)
{
    CLinearGauge& gauge = AddGauge(419, 45);
    // Three ways to end a drag without a release of the button: losing the capture, losing the
    // focus and having input disabled.
    const std::function<void()> interruptions[] = {ReleaseCapture, [&] { m_host.Focus(); },
                                                   [&] { gauge.SetInputEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        Mouse(gauge, WM_LBUTTONDOWN, GripOf(gauge, 2));
        Mouse(gauge, WM_MOUSEMOVE, {380, 10});
        interrupt();
        EXPECT_EQ(gauge.GetPosition(2), 500);
        // The second drag is the pointer going back to 500, reported while the gauge is still
        // held; the release comes last. A listener that follows the moves therefore ends with the
        // restored position.
        EXPECT_EQ(Heard(), "press2 drag drag release2 ");
    }
}

TEST_F(GaugeTest, KeysMoveThePickedPointer)
{
    CLinearGauge& gauge = AddGauge(419, 45);
    gauge.SetKeyStep(1);
    // Space picks the pointer, without which the arrow would do nothing. An arrow key is then
    // heard as a whole short drag.
    Press(gauge, VK_SPACE);
    Press(gauge, VK_RIGHT);
    EXPECT_EQ(Heard(), "press2 drag release2 ");
    // Page Down is ten key steps: 500 + 1 - 10 = 491.
    Press(gauge, VK_NEXT);
    EXPECT_EQ(gauge.GetPosition(2), 491);
}

TEST_F(WidgetTest, SpinEditStepsByMouseAndKeysWithinItsBounds)
{
    auto& spin = Add<CSpinEdit>(0, 0, 20, 20);
    std::vector<double> heard;
    spin.onChange = [&](double value) { heard.push_back(value); };
    spin.Configure({-10, 110, 0.1, 1, 1});
    spin.SetValue(0.1);
    // The upper half of the arrows steps up, the lower down.
    const win::CWindow arrows(spin.Handle());
    Click(arrows, {8, 4});
    Click(arrows, {8, 4});
    Click(arrows, {8, 16});
    Press(spin, VK_NEXT);
    // Page Down takes ten steps of 0.1, from 0.2 to -0.8. The comparison is exact, and in doubles
    // 0.2 + 0.1 is not 0.3, so the widget has to round its sums to its decimals.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0.2, 0.3, 0.2, -0.8));
    EXPECT_EQ(spin.Text(), L"-0.8");

    // With no bounds given the maximum is 4294967295. The first press gives 4294967200, the second
    // would give 4294967300 and is cut to the maximum, and the third changes nothing, so it is not
    // heard.
    spin.Configure({.step = 100});
    spin.SetValue(4294967100);
    for (int i = 0; i < 3; ++i)
        Press(spin, VK_UP);
    EXPECT_THAT(heard, ElementsAre(4294967200, 4294967295));
    EXPECT_EQ(spin.Text(), L"4294967295");
}

// Holding an arrow steps on at each tick of its timer, while the pointer stays on that arrow.
TEST_F(WidgetTest, SpinEditStepsOnWhileAnArrowIsHeld)
{
    // The test sends the ticks itself under this identifier, so it has no real time to wait for.
    constexpr UINT_PTR kRepeatTimer = 1;
    auto& spin = Add<CSpinEdit>(0, 0, 20, 20);
    std::vector<double> heard;
    spin.Configure({.minimum = -10, .maximum = 10});
    spin.onChange = [&](double value) { heard.push_back(value); };
    const win::CWindow window(spin.Handle());
    // The press steps at once, to -1, counting from 0 as no value was set. Two ticks give -2 and
    // -3, the tick over the upper arrow gives nothing, and back on the lower one comes -4. After
    // the release a tick has no effect.
    window.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 16));
    window.Send(WM_TIMER, kRepeatTimer);
    window.Send(WM_TIMER, kRepeatTimer);
    window.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 4)); // onto the other arrow
    window.Send(WM_TIMER, kRepeatTimer);
    window.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 14));
    window.Send(WM_TIMER, kRepeatTimer);
    window.Send(WM_LBUTTONUP, 0, MAKELPARAM(8, 14));
    window.Send(WM_TIMER, kRepeatTimer);
    EXPECT_THAT(heard, ElementsAre(-1, -2, -3, -4));
}

TEST_F(WidgetTest, WideSpinEditTakesWhatIsTyped)
{
    auto& spin = Add<CSpinEdit>(0, 0, 80, 20);
    spin.SetRange(30, 300);
    // At this width the spin edit has an edit control of its own, and typing goes there.
    const win::CWindow box(FindWindowExW(spin.Handle(), nullptr, WC_EDITW, nullptr));
    // Up first takes in the text and then adds 1. 41.6 is rounded to 42 and gives 43; "abc" and
    // "1,5" are not numbers here, so the steps go on from the last value to 44 and 45; 999 is cut
    // to 300, where the step has no room left.
    for (const auto& [typed, expected] : {std::pair{L"41.6", 43}, {L"abc", 44}, {L"1,5", 45}, {L"999", 300}}) {
        box.SetText(typed);
        Press(box, VK_UP);
        EXPECT_EQ(spin.GetValue(), expected);
        EXPECT_EQ(box.Text(), std::to_wstring(expected));
    }
}

TEST_F(WidgetTest, GridShowsItsCellsAndReportsTheChosenRow)
{
    auto& grid = Add<CGrid>(0, 0, 400, 120);
    grid.SetColumns({{L"Number", 1000}, {L"Description"}});
    for (const wchar_t* text : {L"one", L"two", L"three"})
        grid.AddRow({L"#", text});
    std::vector<int> heard;
    grid.onRowChosen = [&](int row) { heard.push_back(row); };
    // The user's clicks and keys go to this inner list, not to the grid's own window.
    const win::CWindow list(Inspect<GridState>(grid.Handle())->listView);

    wchar_t shown[16];
    // Grid row 0 holds the headings, so the list's item 1 is grid row 2.
    ListView_GetItemText(list.Handle(), 1, 1, shown, std::size(shown));
    EXPECT_STREQ(shown, L"two");

    // A list view waits in the press for the release.
    const POINT at = Inspect<GridCellState>(grid.Handle(), 1, 2)->at;
    list.Post(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Click(list, at);
    Press(list, VK_DOWN);
    // Chosen by code and therefore silent: just the click on row 2 and the Down key to row 3 are
    // heard.
    grid.SetCurrentRow(1);
    EXPECT_THAT(heard, ElementsAre(2, 3));

    grid.SetCurrentRow(3);
    // The count includes the heading row, so one data row is left. The chosen row 3 is gone, and 0
    // stands for no choice.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    EXPECT_THROW(grid.GetCell(2, 0), CWidgetError);
}

// The user's drag of the divider at the right of a heading.
void DragDivider(HWND header, int column, int by)
{
    RECT heading{};
    Header_GetItemRect(header, column, &heading);
    const win::CWindow window(header);
    const int y = heading.bottom / 2;
    // The last pixel of the heading belongs to its divider. The move starts from the same pixel,
    // so the width changes by exactly the given amount.
    window.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(heading.right - 1, y));
    window.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(heading.right - 1 + by, y));
    window.Send(WM_LBUTTONUP, 0, MAKELPARAM(heading.right - 1 + by, y));
}

// Counts the widths that a heading row is given while it lives.
class CWidthsGiven {
public:
    // The hook covers this thread alone and sees messages sent between windows, so widths that the
    // list gives its headings count too. A hook procedure gets no pointer to an object, hence the
    // static members: just one counter may live at a time.
    explicit CWidthsGiven(HWND header)
        : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, &Heard, nullptr, GetCurrentThreadId()))
    {
        s_header = header;
        s_count = 0;
    }
    ~CWidthsGiven() { UnhookWindowsHookEx(m_hook); }
    CWidthsGiven(const CWidthsGiven&) = delete;
    CWidthsGiven& operator=(const CWidthsGiven&) = delete;

    int Count() const { return s_count; }

private:
    static LRESULT CALLBACK Heard(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        // A change counts if it carries a width; new text for a heading does not. Columns inserted
        // with their width come by another message and are not counted either.
        if (code == HC_ACTION && sent.hwnd == s_header &&
            (sent.message == HDM_SETITEMW || sent.message == HDM_SETITEMA) &&
            (reinterpret_cast<const HDITEMW*>(sent.lParam)->mask & HDI_WIDTH))
            ++s_count;
        // Passes the message on, so that other hooks in the chain still see it.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND s_header = nullptr;
    static inline int s_count = 0;
    HHOOK m_hook;
};

// Columns given again replace the old ones; the last takes what the others leave of the list's width, so that the
// heading row ends at the list's edge with no empty cell after it, and gives way to a scroll bar that the rows bring
// and takes its room back when they go, without ever needing a second scroll bar below.
TEST_F(WidgetTest, GridHeadsItsColumnsAtTheirWidths)
{
    constexpr int kWidth = 400;
    auto& grid = Add<CGrid>(0, 0, kWidth, 120);
    // A wide column and many rows come first, so that the replacement has an old width and a
    // scroll bar to deal with.
    grid.SetColumns({{L"Old", 3000}});
    grid.AddRows(std::vector<std::vector<std::wstring>>(40, {L"1"}));
    grid.SetColumns({{L"Number", 1500}, {L"Description", 2250}, {L"Value"}});
    const HWND list = Inspect<GridState>(grid.Handle())->listView;
    const HWND header = ListView_GetHeader(list);

    // The list's width between its two borders.
    const int room = kWidth - 2 * GetSystemMetrics(SM_CXBORDER);
    // Here 1500 makes 100 pixels and 2250 makes 150, fifteen to the pixel. The third column has no
    // width of its own and gets room - 250.
    const std::pair<const wchar_t*, int> expected[] = {{L"Number", 100}, {L"Description", 150}, {L"Value", room - 250}};
    ASSERT_EQ(Header_GetItemCount(header), std::ssize(expected));
    for (int column = 0; column < std::ssize(expected); ++column) {
        wchar_t heading[32]{};
        HDITEMW item{.mask = HDI_TEXT, .pszText = heading, .cchTextMax = std::size(heading)};
        Header_GetItem(header, column, &item);
        EXPECT_STREQ(heading, expected[column].first);
        EXPECT_EQ(ListView_GetColumnWidth(list, column), expected[column].second) << column;
    }
    // The list draws again once its columns are made.
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(header, GWL_STYLE) & WS_VISIBLE);

    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    // Forty rows need the scroll bar, three do not and sixty do again, so the last column has to
    // give way, widen and give way once more.
    for (const auto& [rows, last] :
         {std::pair{40, room - scrollBar - 250}, {3, room - 250}, {60, room - scrollBar - 250}}) {
        grid.SetRowCount(1 + rows);
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), last) << rows << " rows";
        // Equality with the vertical style alone also rules out a horizontal bar.
        EXPECT_EQ((GetWindowLongW(list, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)), rows > 3 ? WS_VSCROLL : 0)
            << rows << " rows";
    }

    // A column that the user has widened or narrowed keeps its width while the scroll bar comes and goes, and the
    // last one takes what it leaves.
    DragDivider(header, 0, 30);
    // 100 + 30 = 130, so the fixed columns now take 130 + 150 = 280. The sixty rows are still
    // there and the scroll bar with them.
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), 130);
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), room - scrollBar - 280);
    grid.SetRowCount(4);
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), 130);
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), room - 280);
    grid.SetRowCount(41);
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), 130);
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), room - scrollBar - 280);

    // Columns that want more than the list has are narrowed, the earlier ones as little as the later ones allow.
    grid.SetColumns({{L"Number", 1500}, {L"Description", 3600}, {L"Value"}});
    // 3600 would make 240 pixels, but the last column keeps at least 60. With borders of 1 pixel
    // the room is 398, so the second gets 398 - 100 - 60 = 238, and with a scroll bar of 17 pixels
    // just 221. The final pass shows that it widens again.
    for (const auto& [rows, description] : {std::pair{0, room - 160}, {40, room - scrollBar - 160}, {0, room - 160}}) {
        grid.SetRowCount(1 + rows);
        EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100) << rows << " rows";
        EXPECT_EQ(ListView_GetColumnWidth(list, 1), description) << rows << " rows";
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), 60) << rows << " rows";
        EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) << rows << " rows";
    }
}

// The list grows its scroll bar and shrinks back, and the last column follows it to the list's edge; a width that the
// user has dragged stays.
TEST_F(WidgetTest, GridFitsItsLastColumnToTheListAsItChangesSize)
{
    constexpr int kHeight = 120;
    auto& grid = Add<CGrid>(0, 0, 400, kHeight);
    grid.SetColumns({{L"Number", 1500}, {L"Description", 2250}, {L"Value"}});
    const HWND list = Inspect<GridState>(grid.Handle())->listView;
    const int edges = 2 * GetSystemMetrics(SM_CXBORDER);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    // From one pair to the next the width, the rows or both change, so the last column has to
    // follow either cause.
    for (const auto& [width, rows] : {std::pair{340, 3}, {500, 3}, {500, 40}, {340, 40}, {600, 3}}) {
        grid.SetRowCount(1 + rows);
        // Sizes the list itself and not the grid, so the fitting has to react to the list's own
        // change of size.
        MoveWindow(list, 0, 0, width, kHeight, TRUE);
        const int room = width - edges - (rows > 3 ? scrollBar : 0);
        EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100) << width << " wide, " << rows << " rows";
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), room - 250) << width << " wide, " << rows << " rows";
        EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) << width << " wide, " << rows << " rows";
    }

    // The last column takes what a narrower one leaves at once.
    DragDivider(ListView_GetHeader(list), 1, -50);
    EXPECT_EQ(ListView_GetColumnWidth(list, 1), 100);
    // The columns before it take 100 + 100 = 200 after the drag.
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), 600 - edges - 200);
    MoveWindow(list, 0, 0, 450, kHeight, TRUE);
    EXPECT_EQ(ListView_GetColumnWidth(list, 1), 100);
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), 450 - edges - 200);
    // Too narrow for what the user wants, and wide enough again.
    MoveWindow(list, 0, 0, 250, kHeight, TRUE);
    // With the first at 100 and the last at its least, 60, the second gets what is left: 88 with
    // borders of 1 pixel, instead of the 100 that the user dragged it to.
    EXPECT_EQ(ListView_GetColumnWidth(list, 1), 250 - edges - 160);
    MoveWindow(list, 0, 0, 450, kHeight, TRUE);
    // The user's width is remembered apart from the one shown, so the squeeze has not replaced it.
    EXPECT_EQ(ListView_GetColumnWidth(list, 1), 100);
    EXPECT_EQ(ListView_GetColumnWidth(list, 2), 450 - edges - 200);
}

// Columns and rows given together: the columns are made at the widths that they keep, beside the scroll bar where the
// rows are more than the list shows, and none is given another afterwards. A row wider than the columns is refused
// before anything changes.
TEST_F(WidgetTest, GridTakesItsColumnsAndRowsAtOnce)
{
    constexpr int kWidth = 400;
    constexpr int kRows = 40;
    auto& grid = Add<CGrid>(0, 0, kWidth, 120);
    const HWND list = Inspect<GridState>(grid.Handle())->listView;
    {
        // Lives just for the call under test, so the checks that follow do not add to the count.
        const CWidthsGiven widths(ListView_GetHeader(list));
        grid.SetColumns({{L"Number", 1500}, {L"Value"}},
                        std::vector<std::vector<std::wstring>>(kRows, {L"7", L"seven"}));
        // None may be corrected after its insertion, although forty rows bring a scroll bar that
        // narrows the last column.
        EXPECT_EQ(widths.Count(), 0);
    }
    // The heading row counts as a row of the grid but is no item of the list.
    EXPECT_EQ(grid.GetRowCount(), kRows + 1);
    EXPECT_EQ(ListView_GetItemCount(list), kRows);
    wchar_t shown[16];
    ListView_GetItemText(list, kRows - 1, 1, shown, std::size(shown));
    EXPECT_STREQ(shown, L"seven");
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
    const int room = kWidth - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXBORDER);
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100);
    EXPECT_EQ(ListView_GetColumnWidth(list, 1), room - 100);

    // Two cells for one column. The columns given with the row must not have replaced the old ones
    // when this throws, which the three checks below confirm.
    EXPECT_THROW(grid.SetColumns({{L"Number"}}, {{L"1", L"one"}}), CWidgetError);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetCell(kRows, 1), L"seven");
    EXPECT_EQ(ListView_GetItemCount(list), kRows);

    // As many rows as the list's height shows below its headings, one more, and as many again: given with the columns,
    // or as rows that the grid comes to hold.
    RECT client{};
    RECT heading{};
    RECT item{};
    GetClientRect(list, &client);
    GetWindowRect(ListView_GetHeader(list), &heading);
    ListView_GetItemRect(list, 0, &item, LVIR_BOUNDS);
    // Whole rows only: the division drops a part of a row at the bottom, which would already call
    // for the scroll bar.
    const int fit = (client.bottom - (heading.bottom - heading.top)) / (item.bottom - item.top);
    const int wide = kWidth - 2 * GetSystemMetrics(SM_CXBORDER);
    for (const bool withColumns : {true, false}) {
        // The limit itself from both sides: what fits has no bar, one row more brings it, and
        // going back removes it. An estimate that is off by one row would fail here.
        for (const auto& [rows, last] : {std::pair{fit, wide - 100}, {fit + 1, room - 100}, {fit, wide - 100}}) {
            if (withColumns)
                grid.SetColumns({{L"Number", 1500}, {L"Value"}},
                                std::vector<std::vector<std::wstring>>(rows, {L"7", L"7"}));
            else
                grid.SetRowCount(1 + rows);
            const auto what = testing::Message() << rows << " rows" << (withColumns ? " with the columns" : "");
            EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100) << what;
            EXPECT_EQ(ListView_GetColumnWidth(list, 1), last) << what;
            EXPECT_EQ((GetWindowLongW(list, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)), rows > fit ? WS_VSCROLL : 0)
                << what;
        }
    }
}

// However an allocation fails while the grid takes its columns and rows, the list draws again; once it holds the rows
// again, its last column reaches its edge when it changes size, and the widths that the user drags are kept. A
// failure within one of the grid's handlers is reported as any there.
TEST_F(WidgetTest, GridOutOfMemoryStillDrawsAndFitsItsColumns)
{
    constexpr int kWidth = 400;
    constexpr int kNarrower = 360;
    constexpr int kHeight = 120;
    int reported = 0;
    m_host.reportedFailures = &reported;
    auto& grid = Add<CGrid>(0, 0, kWidth, kHeight);
    const HWND list = Inspect<GridState>(grid.Handle())->listView;
    const std::vector<GridColumn> columns{{L"Number", 1500}, {L"Description", 2250}, {L"Value"}};
    // Shared and constant, and made before any allocation is set to fail. The same rows serve pass
    // after pass, and comparing the pointers later tells which set is in use.
    const auto many = std::make_shared<const CGridModel::Rows>(40, std::vector<std::wstring>{L"1", L"one", L"1.0"});
    const auto few = std::make_shared<const CGridModel::Rows>(3, std::vector<std::wstring>{L"1", L"one", L"1.0"});
    const int edges = 2 * GetSystemMetrics(SM_CXBORDER);
    grid.SetColumns(columns, few);
    int failures = 0;
    // Lets 0, 1, 2 and so on allocations succeed before one fails, so the failure visits the
    // points of the call in turn. The loop ends with the first pass that gets through without one.
    for (long succeeding = 0;; ++succeeding) {
        // Alternating the rows makes the need for a scroll bar change from pass to pass, so
        // columns left over from the last pass no longer fit by chance.
        const auto& rows = succeeding % 2 == 0 ? many : few;
        bool failed = false;
        {
            // The failure ends with this scope, before the checks below allocate for their
            // messages.
            const test::CFailingAllocation failure(succeeding);
            try {
                grid.SetColumns(columns, rows);
            } catch (const std::bad_alloc&) {
            }
            // Asked directly rather than inferred from the catch, because an exception handled
            // inside a window procedure does not reach this call.
            failed = failure.Failed();
        }
        if (!failed)
            break;
        ++failures;
        const auto what = testing::Message() << "after " << succeeding << " allocations";
        EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE) << what;

        // There is memory again, so whatever the failed call left behind, the grid now holds known
        // rows.
        grid.SetRows(rows);
        const int scrollBar = rows == many ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        const int first = ListView_GetColumnWidth(list, 0);
        MoveWindow(list, 0, 0, kNarrower, kHeight, TRUE);
        // What the first column and the 150 of the second leave. With borders of 1 pixel, a bar of
        // 17 and a first column of 100 that is 360 - 2 - 17 - 100 - 150 = 91, above the least
        // width, so no column is squeezed.
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), kNarrower - edges - scrollBar - first - 150) << what;
        // The columns may be the ones made before, with the width dragged then.
        const int dragged = first == 100 ? 90 : 100;
        DragDivider(ListView_GetHeader(list), 0, dragged - first);
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), kNarrower - edges - scrollBar - dragged - 150) << what;
        MoveWindow(list, 0, 0, kWidth, kHeight, TRUE);
        EXPECT_EQ(ListView_GetColumnWidth(list, 0), dragged) << what;
        EXPECT_EQ(ListView_GetColumnWidth(list, 2), kWidth - edges - scrollBar - dragged - 150) << what;
    }
    // Without a single failure the loop would have checked nothing.
    EXPECT_GT(failures, 0);
}

// New rows in place of those shown, at once or by emptying the grid first, with as many rows, fewer or more: no row
// stays chosen, and the list is seen from its top.
TEST_F(WidgetTest, GridWithNewRowsShowsThemFromTheTopWithNoneChosen)
{
    // The count goes into the first cell, and the text tells old rows from new.
    const auto rows = [](const wchar_t* text, int count) {
        return std::vector<std::vector<std::wstring>>(count, {std::to_wstring(count), text});
    };
    for (const bool atOnce : {true, false}) {
        // As many as the thirty old rows, fewer and more.
        for (const int count : {30, 10, 40}) {
            auto& grid = Add<CGrid>(0, 0, 400, 120);
            grid.SetColumns({{L"Number", 1000}, {L"Description"}});
            grid.AddRows(rows(L"old", 30));
            grid.SetCurrentRow(25);
            const HWND list = Inspect<GridState>(grid.Handle())->listView;
            // If the list were not scrolled by now, finding it at its top later would prove
            // nothing.
            ASSERT_GT(ListView_GetTopIndex(list), 0);

            if (atOnce) {
                grid.SetRows(rows(L"new", count));
            } else {
                // Leaves the heading row alone, so the grid passes through a state without data
                // rows.
                grid.SetRowCount(1);
                grid.AddRows(rows(L"new", count));
            }
            const auto what = testing::Message() << (atOnce ? "at once, " : "emptied first, ") << count;
            EXPECT_EQ(grid.GetRowCount(), count + 1) << what;
            EXPECT_EQ(ListView_GetItemCount(list), count) << what;
            EXPECT_EQ(grid.GetCell(count, 1), L"new") << what;
            EXPECT_EQ(grid.GetCurrentRow(), 0) << what;
            // The list view keeps a focused item of its own, which has to go as well as the grid's
            // chosen row.
            EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), -1) << what;
            EXPECT_EQ(ListView_GetTopIndex(list), 0) << what;
        }
    }
}

// Leaves instruments.png for a person to look at. Serial, because it reads the screen.
class GallerySerial : public WidgetTest {};

TEST_F(GallerySerial, EveryInstrumentPaints)
{
    Add<CPanel>(10, 10, 620, 21).SetText(L"Configuration Transfer");
    auto& warning = Add<CPanel>(640, 10, 240, 21);
    warning.SetText(L"Warning");
    warning.SetColour(kRed);

    int x = 10;
    // The lamps stand 24 apart at 10, 34, 58, 82 and 106, which leaves x at 130, the place of the
    // unlit lamp. The arrows add 26 before use and stand at 156, 182, 208 and 234.
    for (const COLORREF colour : {kGreen, kYellow, kRed, RGB(0, 100, 0), RGB(105, 105, 105)})
        Add<CLed>(std::exchange(x, x + 24), 42, 18, 17).SetColour(colour);
    Add<CLed>(130, 42, 18, 17).SetLit(false);
    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down})
        Add<CArrowLed>(x += 26, 42, 17, 17).Point(direction, kRed);
    Add<CToggleSwitch>(270, 42, 36, 18).SetOn(true);
    Add<CToggleSwitch>(315, 42, 36, 18, WS_DISABLED);
    Add<CEditBox>(370, 41, 84, 21).SetText(L"Air to open");
    Add<CAnalogDisplay>(464, 41, 72, 21).SetValue(23.46);
    Add<CSpinEdit>(546, 41, 20, 21);
    Add<CSpinEdit>(576, 41, 70, 21).SetValue(30);
    auto& link = Add<CLabel>(656, 44, 100, 15);
    link.SetText(L"Event history");
    link.SetLinkActive(true);
    auto& marked = Add<CLabel>(760, 42, 120, 18);
    marked.SetText(L"Start position");
    marked.SetHighlighted(true);

    auto& command = Add<CLinearGauge>(10, 80, 63, 226);
    command.SetRange(-10, 110);
    command.SetValue(62);
    command.SetMovable(CLinearGauge::kValuePointer, true);
    command.SetBand(5, 95);
    command.SetAlertMarks(10, 90);
    auto& position = Add<CLinearGauge>(80, 106, 54, 178);
    position.SetValue(61);
    position.SetColour(CLinearGauge::kValuePointer, kGreen);
    auto& thermometer = Add<CThermometer>(150, 90, 54, 196);
    thermometer.SetRange(-50, 150);
    thermometer.SetValue(23);

    auto& cycles = Add<CLinearGauge>(230, 80, 588, 45);
    // Beyond what a signed 32-bit integer holds; the pointers at 2.7e9 and 3e9 are too.
    cycles.SetRange(0, 4294967295);
    cycles.SetValue(1e9);
    cycles.AddPointer({2.7e9, kYellow});
    cycles.AddPointer({3e9, RGB(255, 102, 0), true});
    auto& counts = Add<CLinearGauge>(230, 135, 354, 56);
    counts.SetRange(0, 4095);
    // Narrow pointers stand close to wide ones, 400 by 450 and 2150 by 2200, so the picture shows
    // how neighbours overlap.
    for (const GaugePointer& pointer : {GaugePointer{400, kGreen, true, 18},
                                        {450, RGB(0, 0, 255), true, 6},
                                        {2150, 0, true, 6},
                                        {2200, kGreen, true, 18}})
        counts.AddPointer(pointer);

    Add<CSliderSwitch>(610, 140, 108, 42).SetCaptions({L"Analog", L"Digital only"});
    Add<CKnob>(230, 210, 50, 50).SetPosition(324);
    auto& dial = Add<CKnob>(300, 200, 90, 90);
    dial.SetCaptions({L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J"});
    dial.SetPosition(144);
    auto& brace = Add<CLabel>(410, 205, 32, 72);
    brace.SetText(L"{");
    brace.SetTextStyle({.points = 48, .face = L"Times New Roman"});
    Add<CLabel>(460, 210, 160, 60).SetText(L"Changing a variable can make the valve move without any further warning.");
    // Comes after the dial has its captions and position, and before the image display loads the
    // file, which then shows a second, reduced dial.
    PictureOf(dial).Save(TempFile(L"dial.bmp"));
    Add<CImageDisplay>(640, 200, 120, 70).Load(TempFile(L"dial.bmp"));

    auto& grid = Add<CGrid>(10, 320, 618, 140);
    grid.SetColumns({{L"Variable", 1548}, {L"Description", 6000}, {L"Value"}});
    for (int row = 1; row < 20; ++row)
        grid.AddRow({std::to_wstring(row), L"Upper soft limit", L"100"});
    grid.SetCurrentRow(2);

    // Paints the children before the call returns. No message loop runs here, so without it the
    // copy below could find them unpainted.
    RedrawWindow(m_host.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Starts in the page's colour, which the count below takes for blank.
    const CPicture screen({900, 470}, palette::kPage);
    BitBlt(win::CMemoryDC(screen.Handle()), 0, 0, 900, 470, win::CClientDC(m_host.Handle()), 0, 0, SRCCOPY);
    screen.Save((test::PictureFolder() / L"instruments.png").wstring());

    // Identifiers are given out in sequence from 101, so this visits the widgets placed above
    // without a list of them.
    for (int id = 101; id <= m_lastId; ++id) {
        // Bounds are relative to the host's client area, and the copy started at its corner, so
        // they serve as picture coordinates too.
        const RECT bounds = m_host.Item(id).Bounds();
        int inked = 0;
        for (LONG y = bounds.top; y < bounds.bottom; ++y) {
            for (LONG column = bounds.left; column < bounds.right; ++column)
                inked += screen.ColourAt({column, y}) != palette::kPage;
        }
        // A widget that painted nothing leaves its whole rectangle in the page's colour and counts
        // 0.
        EXPECT_GT(inked, 50) << "widget " << id;
    }
}

} // namespace
} // namespace widgets
