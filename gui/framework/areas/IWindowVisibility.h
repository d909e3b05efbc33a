// An area that the frame's layout can leave out; the flag alone neither shows nor hides a window.
#pragma once

class IWindowVisibility {
public:
    virtual ~IWindowVisibility() = default;

    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

private:
    bool m_visible = true;
};
