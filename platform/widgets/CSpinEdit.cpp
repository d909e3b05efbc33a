/*
 * Keeps a number that the user changes by arrows, keys or typing, and shows it as text. Input by
 * the user ends in SetValueForUser, which clamps to the range and raises onChange; SetValue takes
 * the page's value as it is and raises nothing. The shape of the window decides in OnCreated
 * whether it gets an edit box of its own or consists of the arrows only. The window's own text
 * holds the value as last shown, and TakeTyped compares the box with it to see whether something
 * was typed.
 */
#include "platform/widgets/CSpinEdit.h"

#include "platform/widgets/Scale.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace widgets {
namespace {

constexpr int kBoxId = 2;
constexpr UINT_PTR kRepeatTimer = 1;
// As long as the system's spin control waits before it repeats a held press, and between the repeats.
constexpr UINT kFirstRepeatMilliseconds = 500;
constexpr UINT kRepeatMilliseconds = 100;

bool IsSteppingKey(WPARAM key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

} // namespace

win::Result CSpinEdit::CBox::OnMessage(const win::Message& message)
{
    // The box has the focus, so the stepping keys arrive here first and are handed to OnKey of the
    // spin edit.
    if (message.id == WM_KEYDOWN && IsSteppingKey(message.wParam))
        return Parent().Send(message.id, message.wParam, message.lParam);
    return CWindowBase::OnMessage(message);
}

void CSpinEdit::OnCreated(bool)
{
    m_arrows = Inset(ClientRect(), 1, 0);
    // With a height of 20, anything wider than 40 gets a box, and the arrows shrink to the width
    // of a scroll bar at the right.
    if (m_arrows.right > 2 * m_arrows.bottom) {
        m_arrows.left = m_arrows.right - GetSystemMetrics(SM_CXVSCROLL);
        m_box.CreateWindowOfClass(WC_EDITW, Handle(), {0, 0, m_arrows.left, m_arrows.bottom},
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, kBoxId,
                                  WS_EX_CLIENTEDGE);
        m_box.SetFont(Parent().GetFont());
        // Lets the dialog's Tab key reach the box, which is a child of this window and not of the
        // dialog.
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, WS_EX_CONTROLPARENT);
        MapCommand(kBoxId, EN_KILLFOCUS, [this] { TakeTyped(); });
        MapCommand(kBoxId, win::kEnterPressed, [this] { TakeTyped(); });
    } else {
        SetTabStop(true);
    }
    SetValue(m_value);
}

void CSpinEdit::Configure(const SpinSettings& settings)
{
    m_settings = settings;
    // Writes the text again with the new number of decimals; the value is not clamped to the new
    // range.
    SetValue(m_value);
}

void CSpinEdit::SetRange(double minimum, double maximum)
{
    // The present value stays, even outside the range, until the user next changes it.
    m_settings.minimum = minimum;
    m_settings.maximum = maximum;
}

std::int64_t CSpinEdit::GetIntValue() const
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::llround(m_value);
}

void CSpinEdit::SetValue(double value)
{
    m_value = value;
    const std::wstring text = FormatFixed(value, m_settings.decimals);
    // The window's text tells the value to whoever reads it; the arrows look the same whatever it is, and a page of
    // spin edits would otherwise draw them all again each time that it shows its values.
    DefaultProcessing({WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())});
    if (m_box.Exists())
        m_box.SetText(text);
}

void CSpinEdit::SetValueForUser(double value)
{
    // Compared after clamping: with a maximum of 10, a step of 1 from 9.5 gives 10 and raises
    // onChange, and the next step raises nothing.
    const double before = m_value;
    SetValue(Range{m_settings.minimum, m_settings.maximum}.Clamp(value));
    if (m_value != before)
        Raise(onChange, m_value);
}

bool CSpinEdit::TakeTyped()
{
    // An untouched box must not be read back, or the value would lose what the text does not show:
    // 1.234 shown as 1.23 stays 1.234.
    if (!m_box.Exists() || m_box.Text() == Text())
        return true;
    // A text that holds no number stays as typed: the value that it replaced would pass for the user's.
    double typed = 0;
    std::optional<std::wstring> number = ToInvariantNumber(m_box.Text());
    if (!number || FAILED(VarR8FromStr(number->data(), LOCALE_INVARIANT, 0, &typed)))
        return false;
    // Rounds to the decimals shown: with two of them, 1.236 becomes 124 / 100 = 1.24.
    const double perUnit = std::pow(10.0, m_settings.decimals);
    SetValueForUser(std::round(typed * perUnit) / perUnit);
    return true;
}

void CSpinEdit::Step(double amount)
{
    constexpr double kFinest = 1e6; // three steps of 0.1 are to give 0.3
    // The step starts from what was typed: 7 typed over a 3, then a step of 1, gives 8. If the
    // text holds no number, it starts from the old value and replaces the text.
    TakeTyped();
    SetValueForUser(std::round((m_value + amount) * kFinest) / kFinest);
}

RECT CSpinEdit::ArrowBounds(Arrow arrow) const
{
    RECT bounds = m_arrows;
    // PtInRect leaves out the bottom edge, so the middle row belongs to the lower arrow alone.
    const LONG middle = (m_arrows.top + m_arrows.bottom) / 2;
    (arrow == Arrow::Up ? bounds.bottom : bounds.top) = middle;
    return bounds;
}

CSpinEdit::Arrow CSpinEdit::ArrowAt(POINT point) const
{
    for (const Arrow arrow : {Arrow::Up, Arrow::Down})
        if (const RECT bounds = ArrowBounds(arrow); PtInRect(&bounds, point))
            return arrow;
    return Arrow::None;
}

void CSpinEdit::OnArrowPressed(int steps)
{
    // Taking the focus first makes the page's edit box hand over what was typed into it.
    (m_box.Exists() ? win::CWindow(m_box.Handle()) : win::CWindow(Handle())).Focus();
    // Asked only after the change of focus, in which the page may have handled a typed value and
    // disabled this control.
    if (IsEnabled())
        Step(steps * m_settings.step);
}

void CSpinEdit::OnButtonDown(POINT point)
{
    m_pointer = point;
    m_pressed = ArrowAt(point);
    if (m_pressed == Arrow::None)
        return;
    // Capture and timer come before the step: if onChange opens a dialog that takes the capture,
    // EndPress finds the timer running and stops it.
    SetCapture(Handle());
    SetTimer(Handle(), kRepeatTimer, kFirstRepeatMilliseconds, nullptr);
    Redraw();
    OnArrowPressed(m_pressed == Arrow::Up ? 1 : -1);
}

// While the pointer stays on the pressed arrow.
void CSpinEdit::OnRepeat()
{
    if (m_pressed == Arrow::None)
        return;
    // Setting the same timer again replaces the long first wait by the short one.
    SetTimer(Handle(), kRepeatTimer, kRepeatMilliseconds, nullptr);
    // Off the arrow the timer runs on without stepping, so the repeats resume when the pointer
    // returns.
    if (ArrowAt(m_pointer) == m_pressed)
        OnArrowPressed(m_pressed == Arrow::Up ? 1 : -1);
}

void CSpinEdit::EndPress()
{
    KillTimer(Handle(), kRepeatTimer);
    // m_pressed is cleared before ReleaseCapture, whose WM_CAPTURECHANGED leads back into this
    // method and then finds nothing left to do.
    if (std::exchange(m_pressed, Arrow::None) != Arrow::None)
        Redraw();
    if (GetCapture() == Handle())
        ReleaseCapture();
}

void CSpinEdit::OnKey(WPARAM key)
{
    if (!IsSteppingKey(key) || !IsEnabled())
        return;
    const double amount = key == VK_UP || key == VK_DOWN ? m_settings.step : m_settings.pageStep;
    Step(key == VK_UP || key == VK_PRIOR ? amount : -amount);
}

void CSpinEdit::Paint(CCanvas& canvas)
{
    if (HasFocus())
        canvas.Frame(canvas.Bounds(), palette::kAccent);
    const COLORREF mark = IsEnabled() ? palette::kText : palette::kDisabled;
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const RECT bounds = ArrowBounds(arrow);
        canvas.Fill(bounds, m_pressed == arrow ? palette::kLine : palette::kPanel);
        canvas.Frame(bounds, palette::kBorder);
        // A triangle of whole pixels, as the system draws its small arrows: rows of 1, 3, 5 ... pixels, pointing
        // the arrow's way.
        const LONG width = bounds.right - bounds.left;
        // An arrow 17 wide and 10 high gets 5 rows, of 1, 3, 5, 7 and 9 pixels: the width would
        // allow 7, but half the height is the limit.
        const LONG rows = std::clamp<LONG>((width - 3) / 2, 1, (bounds.bottom - bounds.top) / 2);
        const LONG middle = bounds.left + width / 2;
        const LONG top = (bounds.top + bounds.bottom - rows) / 2;
        for (LONG row = 0; row < rows; ++row) {
            const LONG half = arrow == Arrow::Up ? row : rows - 1 - row;
            canvas.Fill(RECT{middle - half, top + row, middle + half + 1, top + row + 1}, mark);
        }
    }
}

bool CSpinEdit::OnInspect(Topic topic, const Inquiry& inquiry)
{
    return topic == Topic::Spin && inquiry.index == 0 &&
           Answer(inquiry,
                  SpinState{m_value, m_settings.minimum, m_settings.maximum, m_settings.step, m_settings.pageStep});
}

win::Result CSpinEdit::OnMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: OnKey(message.wParam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(message.Point()); return 0;
    // OnRepeat has no mouse message of its own and relies on this place being current.
    case WM_MOUSEMOVE: m_pointer = message.Point(); break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: EndPress(); return 0;
    case WM_TIMER:
        if (message.wParam != kRepeatTimer)
            break;
        OnRepeat();
        return 0;
    case WM_ENABLE:
        // A press does not outlast the enabled state, so the timer stops with it.
        if (!message.wParam)
            EndPress();
        m_box.Enable(message.wParam);
        break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
