// A text with a font and colours of its own, which can also be a link.
#pragma once

#include "platform/widgets/CWidget.h"

#include <optional>

namespace widgets {

// The caption is the window's text (SetText). It starts as Arial 8, left-aligned, on the colour of the dialog; it
// wraps where there is room, and gets smaller rather than lose its end.
class CLabel : public CWidget {
public:
    // By mouse, Space or Enter; only while it is an active link.
    std::function<void()> onClick;

    void SetTextStyle(TextStyle style);
    void SetAlignment(Alignment alignment);
    void SetTextColour(COLORREF colour);
    // Also takes a system colour as OLE writes it (0x80000000 + index); button face means the dialog's colour.
    void SetBackColour(COLORREF colour);
    void SetBorder(bool border);
    // Draws the eye to the label, as to a row in which two files differ.
    void SetHighlighted(bool highlighted);

    struct LinkColours {
        COLORREF active;
        COLORREF inactive;
    };
    // Makes it a link: underlined, and clickable while active, in the colour of its state. A link that leads nowhere
    // stays inactive, whatever it is set to.
    void MakeLink(LinkColours colours, bool leadsSomewhere);
    // Also makes it a link, in the palette's colours until MakeLink gives it others.
    void SetLinkActive(bool active);
    bool IsLinkActive() const { return m_activeLink; }

protected:
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    bool IsClickable() const { return m_activeLink && IsEnabled(); }
    win::Result OnLinkMessage(const win::Message& message);
    TextStyle StyleThatFits(CCanvas& canvas, const RECT& area) const;

    TextStyle m_style;
    Alignment m_alignment = Alignment::Left;
    COLORREF m_textColour = palette::kText;
    std::optional<COLORREF> m_backColour;
    bool m_border = false;
    bool m_highlighted = false;
    bool m_link = false;
    bool m_activeLink = false;
    bool m_leadsSomewhere = true;
    LinkColours m_linkColours{palette::kAccent, palette::kDisabled};
    bool m_pressed = false;
};

} // namespace widgets
