#include "platform/widgets/CWidget.h"

#include "platform/widgets/drawing/CCanvas.h"
#include "platform/widgets/drawing/CScaleLine.h"
#include "platform/window/CDialog.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CVisualStyles.h"

namespace widgets {

win::CWindow CWidget::PlaceholderOf(HWND dialog, int placeholderId)
{
    const auto* owner = dynamic_cast<const win::CDialog*>(win::CWindowBase::FromHandle(dialog));
    const win::CWindow placeholder = owner ? owner->Item(placeholderId) : win::CWindow(dialog).Item(placeholderId);
    if (!placeholder.Exists())
        throw CWidgetError(L"The dialog has no placeholder " + std::to_wstring(placeholderId));
    return placeholder;
}

void CWidget::Create(HWND dialog, int placeholderId)
{
    Create(PlaceholderOf(dialog, placeholderId));
}

void CWidget::Create(win::CWindow placeholder)
{
    const HWND dialog = placeholder.Parent().Handle();
    const bool enabled = placeholder.IsEnabled();

    if (const SystemControl* control = BuiltOn()) {
        m_systemControl = true;
        if (lstrcmpiW(placeholder.ClassName().c_str(), control->className) == 0 && !FromHandle(placeholder.Handle())) {
            // A dialog's own item, as the template made it.
            Subclass(placeholder.Handle());
        } else {
            const win::CVisualStyles styles; // as the dialog's own items are made
            CreateWindowOfClass(control->className, dialog, placeholder.Bounds(),
                                control->style | (placeholder.Style() & WS_GROUP), placeholder.Id());
            SetWindowPos(Handle(), placeholder.Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            DestroyWindow(placeholder.Handle());
            // Without a repaint of its own: it was only just made, and is first drawn with the dialog.
            Send(WM_SETFONT, Parent().GetFont(), FALSE);
        }
        OnCreated(enabled);
        return;
    }

    // No WS_CLIPSIBLINGS: the group box around a widget would hide all of it.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | (placeholder.Style() & WS_GROUP);
    if (placeholder.ClassName() == kWidgetWindowClass && !FromHandle(placeholder.Handle())) {
        // A place of our own class becomes the widget: a window made and another destroyed cost more than the widget.
        // Made up before its handlers start; like the dialog's own items, it stays out of the parent's notifications.
        const HWND place = placeholder.Handle();
        constexpr LONG_PTR kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL;
        const LONG_PTR extendedStyle = GetWindowLongPtrW(place, GWL_EXSTYLE);
        const bool frameChanges =
            (extendedStyle & ~WS_EX_NOPARENTNOTIFY) != 0 || (GetWindowLongPtrW(place, GWL_STYLE) & kFrameStyles) != 0;
        if (extendedStyle & ~WS_EX_NOPARENTNOTIFY)
            SetWindowLongPtrW(place, GWL_EXSTYLE, extendedStyle & WS_EX_NOPARENTNOTIFY);
        // The dialog's own style, known without a round trip to the window server: a dialog shown within a hidden
        // parent takes the longer way, which is right everywhere.
        if (frameChanges || win::CWindow(dialog).IsShown()) {
            SetWindowLongPtrW(place, GWL_STYLE, style & ~WS_VISIBLE);
            SetWindowPos(place, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
        } else {
            // In a dialog not yet shown, and with its frame as it was, the style alone makes it what it is to be:
            // the dialog draws it whole when it appears.
            SetWindowLongPtrW(place, GWL_STYLE, style);
        }
        Subclass(place);
    } else {
        CreateWindowOfClass(kWidgetWindowClass, dialog, placeholder.Bounds(), style, placeholder.Id());
        SetWindowPos(Handle(), placeholder.Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        DestroyWindow(placeholder.Handle());
    }
    OnCreated(enabled);
}

void CWidget::OnWindowDestroyed()
{
    const std::unique_ptr<CWidget> last = std::move(m_self);
}

// A widget that is not on screen, itself or in a dialog not yet shown, is painted whole when it appears: asking the
// window server to invalidate it would cost a round trip for nothing. Both styles are known without one.
void CWidget::Redraw()
{
    if (!Handle() || m_redrawPending || !IsShown() || !Parent().IsShown())
        return;
    m_redrawPending = true;
    Invalidate(false);
}

void CWidget::Publish(const std::wstring& value)
{
    DefaultProcessing({WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str())});
    Redraw();
}

void CWidget::SetTabStop(bool tabStop) const
{
    ModifyStyle(WS_TABSTOP, tabStop ? WS_TABSTOP : 0);
}

void CWidget::Copy(const std::wstring& text, StateText& target)
{
    target[text.copy(target, std::size(target) - 1)] = L'\0';
}

bool CWidget::AnswerTick(const Inquiry& inquiry, const CScaleLine& scale)
{
    const RECT client = ClientRect();
    CCanvas canvas(*m_surface, {client.right, client.bottom}, palette::kPanel);
    const std::vector<Tick> ticks = scale.Ticks(canvas);
    if (inquiry.index < 0 || inquiry.index >= static_cast<int>(ticks.size()))
        return false;
    GaugeTickState state{ticks[inquiry.index].value, {}};
    Copy(ticks[inquiry.index].label, state.label);
    return Answer(inquiry, state);
}

void CWidget::PaintOn(HDC dc)
{
    const RECT client = ClientRect();
    // Asked on the device context at hand: another one would cost a round of the window system's clipping.
    CCanvas canvas(*m_surface, {client.right, client.bottom}, win::BackgroundBehind(Handle(), dc));
    Paint(canvas);
    canvas.CopyTo(dc);
}

win::Result CWidget::OnMessage(const win::Message& message)
{
    if (m_systemControl && message.id != kInspectMessage)
        return CWindowBase::OnMessage(message);
    switch (message.id) {
    case WM_PAINT:
        m_redrawPending = false;
        PaintOn(win::CPaintDC(Handle()));
        return 0;
    case WM_PRINTCLIENT: PaintOn(reinterpret_cast<HDC>(message.wParam)); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(false); break;
    case kInspectMessage:
        return message.lParam && OnInspect(static_cast<Topic>(message.wParam), message.Record<Inquiry>());
    }
    return CWindowBase::OnMessage(message);
}

} // namespace widgets
