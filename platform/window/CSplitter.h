// Two panes side by side, with a bar between them that the user can drag.
#pragma once

#include "platform/window/CWindowBase.h"

namespace win {

class CSplitter : public CWindowBase {
public:
    static constexpr int kCentre = -1;

    void Create(HWND parent);

    /// Panes are children of the splitter; it sizes them but does not own them.
    void SetLeftPane(HWND pane);
    void SetRightPane(HWND pane);
    /// Sets the right pane and shows it, in the move that gives it its place.
    void ShowRightPane(HWND pane);
    /// Hides the right pane and lets it go. What it covered is painted with the splitter.
    void HideRightPane();
    HWND RightPane() const { return m_right.Handle(); }
    /// Where the right pane stands in the splitter as it is now arranged.
    RECT RightPaneBounds() const;

    /// Sets the left pane's width in pixels, or kCentre; true when the bar moved.
    bool SetPosition(int position);
    int Position() const;

    void HideLeftPane(bool hide);
    bool IsLeftPaneHidden() const { return m_leftHidden; }

protected:
    Result OnMessage(const Message& message) override;

private:
    RECT BarRect() const;
    void Arrange(bool showRight = false) const;
    void Paint(HDC dc) const;
    Result OnMouse(const Message& message);

    CWindow m_left;
    CWindow m_right;
    int m_position = kCentre;
    int m_grabOffset = 0;
    bool m_leftHidden = false;
};

} // namespace win
