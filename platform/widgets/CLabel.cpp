/*
 * Shows a text that can be coloured, framed, highlighted or made a link. The setters store state
 * that Paint and OnInspect read later, and ask for a redraw. MakeLink sets the colours and whether
 * the link leads anywhere, and SetLinkActive decides whether it can be used. While it is active,
 * messages go to OnLinkMessage first, which raises onClick for mouse and keyboard.
 */
#include "platform/widgets/CLabel.h"

#include "platform/widgets/drawing/CCanvas.h"

namespace widgets {

void CLabel::SetTextStyle(TextStyle style)
{
    m_style = std::move(style);
    Redraw();
}

void CLabel::SetAlignment(Alignment alignment)
{
    m_alignment = alignment;
    Redraw();
}

void CLabel::SetTextColour(COLORREF colour)
{
    m_textColour = colour;
    Redraw();
}

void CLabel::SetBackColour(COLORREF colour)
{
    // The top bit marks a system colour whose index is in the low byte: 0x80000005 is looked up as
    // index 5. COLOR_BTNFACE instead clears the label's own colour, so that nothing is filled
    // behind the text.
    constexpr COLORREF kSystemColour = 0x80000000;
    if (colour == (kSystemColour | COLOR_BTNFACE))
        m_backColour.reset();
    else
        m_backColour = colour & kSystemColour ? GetSysColor(LOBYTE(colour)) : colour;
    Redraw();
}

void CLabel::SetBorder(bool border)
{
    m_border = border;
    Redraw();
}

void CLabel::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    Redraw();
}

void CLabel::MakeLink(LinkColours colours, bool leadsSomewhere)
{
    m_linkColours = colours;
    m_leadsSomewhere = leadsSomewhere;
    // Applies the new colours at once and deactivates a link that no longer leads anywhere.
    SetLinkActive(m_activeLink);
}

void CLabel::SetLinkActive(bool active)
{
    m_link = true;
    m_activeLink = active && m_leadsSomewhere;
    m_style.underline = true;
    SetTabStop(m_activeLink);
    SetTextColour(m_activeLink ? m_linkColours.active : m_linkColours.inactive);
}

TextStyle CLabel::StyleThatFits(CCanvas& canvas, const RECT& area) const
{
    constexpr int kSmallestPoints = 7;
    const std::wstring text = Text();
    TextStyle style = m_style;
    // Takes off one point at a time until the text fits, down to 7 points; a single character
    // keeps its size.
    for (; style.points > kSmallestPoints && text.size() > 1; --style.points) {
        const SIZE size = canvas.Measure(text, style);
        // Room for two lines is enough, since the text can then wrap: at a line height of 16, an
        // area 32 high ends the search whatever the width.
        const bool wraps = win::Height(area) >= 2 * size.cy;
        if (wraps || (size.cx <= win::Width(area) && size.cy <= win::Height(area) + 1))
            break;
    }
    return style;
}

void CLabel::Paint(CCanvas& canvas)
{
    constexpr int kPadding = 3;
    const RECT bounds = canvas.Bounds();
    // Highlighting overrides the label's own background and border colours; any of the three pads
    // the text away from the edge.
    const bool boxed = m_highlighted || m_border || m_backColour;
    if (m_highlighted || m_backColour)
        canvas.Fill(bounds, m_highlighted ? palette::kHighlight : *m_backColour);
    if (m_highlighted || m_border)
        canvas.Frame(bounds, m_highlighted ? EdgeOf(palette::kHighlight) : palette::kLine);
    if (HasFocus())
        canvas.Frame(bounds, palette::kAccent);

    const RECT area = Inset(bounds, boxed ? kPadding : 0, 0);
    canvas.WriteWrapped(Text(), area, m_alignment, IsEnabled() ? m_textColour : palette::kDisabled,
                        StyleThatFits(canvas, area));
}

bool CLabel::OnInspect(Topic topic, const Inquiry& inquiry)
{
    // Reports the colours as they are painted, including the disabled text colour and the
    // background behind a label that has none of its own.
    return topic == Topic::Label && inquiry.index == 0 &&
           Answer(inquiry, LabelState{IsEnabled() ? m_textColour : palette::kDisabled,
                                      m_backColour.value_or(win::BackgroundBehind(Handle())), m_highlighted,
                                      IsClickable(), m_link, m_style.points, m_style.bold});
}

win::Result CLabel::OnMessage(const win::Message& message)
{
    // Messages that the link leaves unhandled still reach CWidget.
    const win::Result result = m_activeLink ? OnLinkMessage(message) : win::kUnhandled;
    return result ? result : CWidget::OnMessage(message);
}

win::Result CLabel::OnLinkMessage(const win::Message& message)
{
    switch (message.id) {
    case WM_SETCURSOR: SetCursor(LoadCursor(nullptr, IDC_HAND)); return TRUE;
    // Claims the Return key, which a dialog would otherwise keep for its default button.
    case WM_GETDLGCODE: return message.wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0;
    case WM_LBUTTONDOWN: m_pressed = true; return 0;
    case WM_LBUTTONUP:
        // A click needs the button to have gone down on this label as well. The flag is cleared
        // even when the label is not clickable, so no stale press remains.
        if (std::exchange(m_pressed, false) && IsClickable())
            Raise(onClick);
        return 0;
    case WM_KEYDOWN:
        if ((message.wParam == VK_SPACE || message.wParam == VK_RETURN) && IsClickable())
            Raise(onClick);
        return 0;
    default: return win::kUnhandled;
    }
}

} // namespace widgets
