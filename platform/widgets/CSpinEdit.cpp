#include "platform/widgets/CSpinEdit.h"

#include "platform/widgets/Scale.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/drawing/CCanvas.h"

#include <commctrl.h>
#include <ole2.h>

#include <cmath>

namespace widgets {
namespace {

constexpr int kArrowsId = 1;
constexpr int kBoxId = 2;

bool IsSteppingKey(WPARAM key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

} // namespace

win::Result CSpinEdit::CBox::OnMessage(const win::Message& message)
{
    if (message.id == WM_KEYDOWN && IsSteppingKey(message.wParam))
        return Parent().Send(message.id, message.wParam, message.lParam);
    return CWindowBase::OnMessage(message);
}

void CSpinEdit::OnCreated(bool)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);

    RECT arrows = Inset(ClientRect(), 1, 0);
    if (arrows.right > 2 * arrows.bottom) {
        arrows.left = arrows.right - GetSystemMetrics(SM_CXVSCROLL);
        m_box.CreateWindowOfClass(WC_EDITW, Handle(), {0, 0, arrows.left, arrows.bottom},
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, kBoxId,
                                  WS_EX_CLIENTEDGE);
        m_box.SetFont(Parent().GetFont());
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, WS_EX_CONTROLPARENT);
        MapCommand(kBoxId, EN_KILLFOCUS, [this] { TakeTypedText(); });
    } else {
        SetTabStop(true);
    }

    // The system's control counts in 32 bits without decimals, so it only reports the presses and never moves.
    m_arrows = win::CreateChild(UPDOWN_CLASSW, Handle(), arrows, WS_CHILD | WS_VISIBLE, kArrowsId);
    m_arrows.Move(arrows);
    m_arrows.Send(UDM_SETRANGE32, -UD_MAXVAL, UD_MAXVAL);
    MapNotify(kArrowsId, UDN_DELTAPOS, [this](NMHDR& header) {
        OnArrowPressed(reinterpret_cast<NMUPDOWN&>(header).iDelta);
        return TRUE;
    });
    SetValue(m_value);
}

void CSpinEdit::Configure(const SpinSettings& settings)
{
    m_settings = settings;
    SetValue(m_value);
}

void CSpinEdit::SetRange(double minimum, double maximum)
{
    m_settings.minimum = minimum;
    m_settings.maximum = maximum;
}

std::int64_t CSpinEdit::GetIntValue() const
{
    return std::llround(m_value);
}

void CSpinEdit::SetValue(double value)
{
    m_value = value;
    const std::wstring text = FormatFixed(value, m_settings.decimals);
    Publish(text);
    if (m_box.Exists())
        m_box.SetText(text);
}

void CSpinEdit::SetValueForUser(double value)
{
    const double before = m_value;
    SetValue(Range{m_settings.minimum, m_settings.maximum}.Clamp(value));
    if (m_value != before)
        Raise(onChange, m_value);
}

void CSpinEdit::TakeTypedText()
{
    if (!m_box.Exists() || m_box.Text() == Text())
        return;
    double typed = 0;
    if (FAILED(VarR8FromStr(ToInvariantNumber(m_box.Text()).data(), LOCALE_INVARIANT, 0, &typed)))
        return SetValue(m_value);
    const double perUnit = std::pow(10.0, m_settings.decimals);
    SetValueForUser(std::round(typed * perUnit) / perUnit);
}

void CSpinEdit::Step(double amount)
{
    constexpr double kFinest = 1e6; // three steps of 0.1 are to give 0.3
    TakeTypedText();
    SetValueForUser(std::round((m_value + amount) * kFinest) / kFinest);
}

void CSpinEdit::OnArrowPressed(int steps)
{
    // Taking the focus first makes the page's edit box hand over what was typed into it.
    (m_box.Exists() ? win::CWindow(m_box.Handle()) : win::CWindow(Handle())).Focus();
    if (IsEnabled())
        Step(steps * m_settings.step);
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
    case WM_ENABLE:
        m_arrows.Enable(message.wParam);
        m_box.Enable(message.wParam);
        break;
    }
    return CWidget::OnMessage(message);
}

} // namespace widgets
